#pragma once
// The game's thin layer over the mouse driver: detection and reset, position, buttons
// (one report per press), set position, confinement, and the driver's own cursor. Every
// other part of the game reaches the mouse only through these.
#include "input/InputState.h"
#include "input/MouseInterrupt.h"
#include "platform/ScreenServices.h"

namespace garmentia {

// The button count the reset reports (-1 is a two-button mouse too), 0 when the interrupt
// vector is null or points at an interrupt return. The game relies on the caller's value:
// a driver without a mouse gives `present` back as it was.
int MouseInit(InputState& state, ScreenServices& services, int present);
// One driver service, the one in AX: the registers as the driver leaves them.
MouseRegisters MouseCall(InputState& state, ScreenServices& services, MouseRegisters registers);
Point MouseGetPosition(InputState& state, ScreenServices& services);

// One report of the buttons: each 1 when it was pressed, and their set (1 left, 2 right,
// 4 middle).
struct MousePress {
    int Left = 0, Middle = 0, Right = 0;
    int Mask = 0;
};
// Reports a press once, with every button seen while it lasted; nothing more (all zeros)
// until all buttons were released. The first call only arms.
MousePress MouseButtons(InputState& state, ScreenServices& services);
// The buttons held now (mask as above), without reporting a press: MouseButtons still
// reports it.
int MouseButtonsHeld(InputState& state, ScreenServices& services);
void MouseSetPosition(InputState& state, ScreenServices& services, int x, int y);
void MouseBorder(InputState& state, ScreenServices& services, int top, int left, int bottom,
                 int right);
void MouseHide(InputState& state, ScreenServices& services);
void MouseShow(InputState& state, ScreenServices& services);

} // namespace garmentia
