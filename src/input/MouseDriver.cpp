#include "input/MouseDriver.h"

#include "common/ErrorTrap.h"

namespace garmentia {
namespace {

// Polls per block while a button is held: buttons pressed almost together come as one.
constexpr int GatheringPolls = 200;

void CallService(InputState& state, ScreenServices& services, int service, int cx = 0, int dx = 0) {
    int bx = 0;
    MouseCall(state, services, service, bx, cx, dx);
}

int ReadButtons(InputState& state, ScreenServices& services) {
    int ax = PositionService, bx = 0, cx = 0, dx = 0;
    MouseCall(state, services, ax, bx, cx, dx);
    return bx;
}

bool VectorLeadsToADriver(const ScreenServices& services) {
    int segment = 0, offset = 0;
    ReadInterruptVector(services, MouseInterruptNumber, segment, offset);
    if (segment == 0 && offset == 0) return false;
    return PeekByte(services, segment, offset) != InterruptReturnOpcode;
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

void MouseInit(InputState& state, ScreenServices& services, int& present) {
    auto& memory = state.MouseDriver;
    if (!memory.VectorTested && !VectorLeadsToADriver(services)) {
        present = 0;
        memory.VectorTested = true;
        return;
    }
    int ax = ResetService, bx = 0, cx = 0, dx = 0;
    MouseCall(state, services, ax, bx, cx, dx);
    if (ax != 0) present = bx;
    memory.VectorTested = true;
}

void MouseCall(InputState& state, ScreenServices& services, int& m1, int& m2, int& m3, int& m4) {
    MouseRegisters registers{m1, m2, m3, m4};
    Guard(state, MouseInterrupt(services, registers));
    m1 = registers.AX;
    m2 = registers.BX;
    m3 = registers.CX;
    m4 = registers.DX;
}

void MouseGetPosition(InputState& state, ScreenServices& services, int& x, int& y) {
    int ax = PositionService, bx = 0, cx = 0, dx = 0;
    MouseCall(state, services, ax, bx, cx, dx);
    x = cx;
    y = dx;
}

void MouseButtons(InputState& state, ScreenServices& services, int& left, int& middle, int& right,
                  int& mask) {
    auto& memory = state.MouseDriver;
    if (memory.ButtonsArmed) {
        memory.AccumulatedButtons = GatherPress(state, services);
        left = (memory.AccumulatedButtons & 1) != 0 ? 1 : 0;
        right = (memory.AccumulatedButtons & 2) != 0 ? 1 : 0;
        middle = (memory.AccumulatedButtons & 4) != 0 ? 1 : 0;
        mask = memory.AccumulatedButtons;
        // Staying armed after finding no button keeps a press that shows first at the
        // closing read below; disarming then would lose it until the next press.
        memory.ButtonsArmed = memory.AccumulatedButtons == 0;
    } else {
        left = middle = right = mask = 0;
    }
    if (ReadButtons(state, services) == 0) memory.ButtonsArmed = true;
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
