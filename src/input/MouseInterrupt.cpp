/*
 * Answers mouse driver calls from services.Mouse and makes up the few bytes of low memory that
 * show whether a driver is present. MouseInterrupt picks the service by AX and hands the registers
 * to a helper that changes the device or fills in the reply. Range calls set only the limits; the
 * position is clamped to them when it is set or reported. The memory side stores nothing: PeekByte
 * works out each byte on request, and ReadInterruptVector joins four of them into a vector.
 */
#include "input/MouseInterrupt.h"

#include <algorithm>

#include "platform/Errors.h"

namespace garmentia {
namespace {

// Where the driver's entry and the machine's dummy interrupt return live.
constexpr int DriverSegment = 0xC800, DriverOffset = 0x0010;
constexpr int DummyReturnSegment = 0xF000, DummyReturnOffset = 0xFF53;
// Has to differ from InterruptReturnOpcode, or the vector test in MouseInit would take an
// installed driver for a missing one.
constexpr int DriverFirstByte = 0xEB; // a short jump over the driver's signature
constexpr long InterruptTableBytes = 256 * 4;

constexpr long LinearAddress(int segment, int offset) {
    return static_cast<long>(segment) * 16 + offset;
}

void VectorOf(const ScreenServices& services, int interruptNumber, int& segment, int& offset) {
    if (interruptNumber != MouseInterruptNumber) {
        segment = DummyReturnSegment;
        offset = DummyReturnOffset;
    } else if (services.Mouse.Installed) {
        segment = DriverSegment;
        offset = DriverOffset;
    } else {
        segment = 0;
        offset = 0;
    }
}

// Each vector takes four bytes, offset before segment and low byte first. With a driver, 33h
// starts at 51 * 4 = 204, and bytes 204 to 207 read 10h, 00h, 00h, C8h.
int TableByte(const ScreenServices& services, long address) {
    int segment = 0, offset = 0;
    VectorOf(services, static_cast<int>(address / 4), segment, offset);
    const int word = (address % 4) < 2 ? offset : segment;
    return (address % 2 == 0) ? (word & 0xFF) : ((word >> 8) & 0xFF);
}

// A range call: the smaller value becomes the minimum, as drivers do.
void SetRange(int first, int second, int& minimum, int& maximum) {
    // std::clamp in ConfinedPosition needs minimum <= maximum, so a call with 600 and 20 has to
    // end up as 20 to 600.
    minimum = std::min(first, second);
    maximum = std::max(first, second);
}

void ResetDriver(MouseHardware& mouse, MouseRegisters& registers) {
    // The range is restored first because the middle is computed from it; the + 1 rounds up, so 0
    // to 639 gives 320.
    mouse.Range = MouseRange{};
    mouse.DriverCursorShown = false;
    mouse.X = (mouse.Range.Left + mouse.Range.Right + 1) / 2;
    mouse.Y = (mouse.Range.Top + mouse.Range.Bottom + 1) / 2;
    registers.AX = mouse.ButtonCount != 0 ? -1 : 0; // 0: a driver without a mouse
    registers.BX = mouse.ButtonCount;
}

// Setting the position moves the device itself, within the range.
void MoveDevice(MouseHardware& mouse, int x, int y) {
    // Stored before clamping because ConfinedPosition reads the position from `mouse`.
    mouse.X = x;
    mouse.Y = y;
    const Point confined = ConfinedPosition(mouse);
    mouse.X = confined.X;
    mouse.Y = confined.Y;
}

void ReportPosition(ScreenServices& services, MouseRegisters& registers) {
    // Polled before both reads, so that whatever it changes in services.Mouse is already in this
    // report.
    services.PollInput();
    const Point at = ConfinedPosition(services.Mouse);
    registers.BX = services.Mouse.ButtonMask & 7;
    registers.CX = at.X;
    registers.DX = at.Y;
}

} // namespace

int PeekByte(const ScreenServices& services, int segment, int offset) {
    const long address = LinearAddress(segment, offset);
    if (address >= 0 && address < InterruptTableBytes) return TableByte(services, address);
    // Compared as linear addresses, so C801:0000 finds the same byte as C800:0010.
    if (address == LinearAddress(DriverSegment, DriverOffset)) return DriverFirstByte;
    if (address == LinearAddress(DummyReturnSegment, DummyReturnOffset)) {
        return InterruptReturnOpcode;
    }
    return 0;
}

InterruptVector ReadInterruptVector(const ScreenServices& services, int interruptNumber) {
    const int entry = interruptNumber * 4;
    return {PeekByte(services, 0, entry + 2) | (PeekByte(services, 0, entry + 3) << 8),
            PeekByte(services, 0, entry) | (PeekByte(services, 0, entry + 1) << 8)};
}

Point ConfinedPosition(const MouseHardware& mouse) {
    return {std::clamp(mouse.X, mouse.Range.Left, mouse.Range.Right),
            std::clamp(mouse.Y, mouse.Range.Top, mouse.Range.Bottom)};
}

int MouseInterrupt(ScreenServices& services, MouseRegisters& registers) {
    MouseHardware& mouse = services.Mouse;
    // Not an error: a caller that passed zeros in BX, CX and DX reads back no buttons at 0, 0.
    if (!mouse.Installed) return NoError;
    switch (registers.AX) {
    case ResetService:
        ResetDriver(mouse, registers);
        break;
    case ShowService:
        mouse.DriverCursorShown = true;
        break;
    case HideService:
        mouse.DriverCursorShown = false;
        break;
    case PositionService:
        ReportPosition(services, registers);
        break;
    case SetPositionService:
        MoveDevice(mouse, registers.CX, registers.DX);
        break;
    case HorizontalRangeService:
        SetRange(registers.CX, registers.DX, mouse.Range.Left, mouse.Range.Right);
        break;
    case VerticalRangeService:
        SetRange(registers.CX, registers.DX, mouse.Range.Top, mouse.Range.Bottom);
        break;
    default:
        return IllegalFunctionCall;
    }
    return NoError;
}

} // namespace garmentia
