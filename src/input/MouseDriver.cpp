#include "input/MouseDriver.h"

#include "common/ErrorTrap.h"

namespace garmentia {
namespace {

// Polls per block while a button is held: buttons pressed almost together come as one.
constexpr int GatheringPolls = 200;

void CallService(InputState& state, ScreenServices& services, int service, int cx = 0, int dx = 0) {
    MouseCall(state, services, {service, 0, cx, dx});
}

int ReadButtons(InputState& state, ScreenServices& services) {
    return MouseCall(state, services, {PositionService}).BX;
}

bool VectorLeadsToADriver(const ScreenServices& services) {
    const InterruptVector vector = ReadInterruptVector(services, MouseInterruptNumber);
    if (vector.Segment == 0 && vector.Offset == 0) return false;
    return PeekByte(services, vector.Segment, vector.Offset) != InterruptReturnOpcode;
}

// Every button seen from the first poll until release, or until a block of polls ends
// with exactly the gathered buttons still held.
int GatherPress(InputState& state, ScreenServices& services) {
    int gathered = 0;
    int held = ReadButtons(state, services);
    while (held != 0) {
        for (int poll = 0; poll < GatheringPolls; ++poll) {
            if (held != 0) gathered |= held;
            held = ReadButtons(state, services);
        }
        if (held == gathered) break;
    }
    return gathered;
}

} // namespace

int MouseInit(InputState& state, ScreenServices& services, int present) {
    auto& memory = state.MouseDriver;
    const bool noDriver = !memory.VectorTested && !VectorLeadsToADriver(services);
    memory.VectorTested = true;
    if (noDriver) return 0;
    const MouseRegisters reset = MouseCall(state, services, {ResetService});
    return reset.AX != 0 ? reset.BX : present;
}

MouseRegisters MouseCall(InputState& state, ScreenServices& services, MouseRegisters registers) {
    Guard(state, MouseInterrupt(services, registers));
    return registers;
}

Point MouseGetPosition(InputState& state, ScreenServices& services) {
    const MouseRegisters position = MouseCall(state, services, {PositionService});
    return {position.CX, position.DX};
}

MousePress MouseButtons(InputState& state, ScreenServices& services) {
    auto& memory = state.MouseDriver;
    MousePress press;
    if (memory.ButtonsArmed) {
        memory.AccumulatedButtons = GatherPress(state, services);
        press.Left = (memory.AccumulatedButtons & 1) != 0 ? 1 : 0;
        press.Right = (memory.AccumulatedButtons & 2) != 0 ? 1 : 0;
        press.Middle = (memory.AccumulatedButtons & 4) != 0 ? 1 : 0;
        press.Mask = memory.AccumulatedButtons;
        // Staying armed after finding no button keeps a press that shows first at the
        // closing read below; disarming then would lose it until the next press.
        memory.ButtonsArmed = memory.AccumulatedButtons == 0;
    }
    if (ReadButtons(state, services) == 0) memory.ButtonsArmed = true;
    return press;
}

int MouseButtonsHeld(InputState& state, ScreenServices& services) {
    return ReadButtons(state, services);
}

void MouseSetPosition(InputState& state, ScreenServices& services, int x, int y) {
    CallService(state, services, SetPositionService, x, y);
}

void MouseBorder(InputState& state, ScreenServices& services, int top, int left, int bottom,
                 int right) {
    CallService(state, services, HorizontalRangeService, left, right);
    CallService(state, services, VerticalRangeService, top, bottom);
}

// Hide alone asks for a positive button count, so a driver that reports -1 for its two
// buttons is never told to hide; show, like every other test, takes any non-zero count.
// The asymmetry is the game's own and harmless: the reset leaves the driver's cursor hidden.
void MouseHide(InputState& state, ScreenServices& services) {
    if (state.MousePresent > 0 && state.MouseDriver.CursorShown > 0) {
        CallService(state, services, HideService);
        state.MouseDriver.CursorShown = 0;
    }
}

void MouseShow(InputState& state, ScreenServices& services) {
    if (state.MouseDriver.CursorShown == 0 && state.MousePresent != 0) {
        CallService(state, services, ShowService);
        state.MouseDriver.CursorShown = 1;
    }
}

} // namespace garmentia
