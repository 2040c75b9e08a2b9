#pragma once
// Our stand-in for the mouse driver behind interrupt 33h: its services, answered from the
// device state in services.Mouse, and the bit of the interrupt table and memory that the
// game looks at to tell whether a driver is there.
#include "platform/Display.h"
#include "platform/MouseHardware.h"
#include "platform/ScreenServices.h"

namespace garmentia {

// Four 16-bit values handed to one driver call and read back after it.
struct MouseRegisters {
    int AX = 0, BX = 0, CX = 0, DX = 0;
};

// The driver's services, chosen by AX.
enum MouseService {
    ResetService = 0,
    ShowService = 1,
    HideService = 2,
    PositionService = 3,
    SetPositionService = 4,
    HorizontalRangeService = 7,
    VerticalRangeService = 8,
};

inline constexpr int MouseInterruptNumber = 0x33;
inline constexpr int InterruptReturnOpcode = 207;

// The byte at segment:offset of the emulated low memory: the interrupt table, the mouse
// driver's entry and the dummy interrupt return that other vectors point at.
int PeekByte(const ScreenServices& services, int segment, int offset);
// The vector of an interrupt as the table holds it: offset from its first two bytes,
// segment from the next two, low byte first. Null for 33h when no driver is installed.
struct InterruptVector {
    int Segment = 0, Offset = 0;
};
InterruptVector ReadInterruptVector(const ScreenServices& services, int interruptNumber);

// The device position as the driver reports it: clamped to the driver's range.
Point ConfinedPosition(const MouseHardware& mouse);

// One driver call, the MouseService in AX. Without a driver nothing answers and the
// registers stay as they were. IllegalFunctionCall for a service the driver does not have.
int MouseInterrupt(ScreenServices& services, MouseRegisters& registers);

} // namespace garmentia
