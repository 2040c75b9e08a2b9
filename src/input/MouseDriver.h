#pragma once
// The game's thin layer over the mouse driver: detection and reset, position, buttons
// (one report per press), set position, confinement, and the driver's own cursor. Every
// other part of the game reaches the mouse only through these.
#include "input/InputState.h"
#include "input/MouseInterrupt.h"
#include "platform/ScreenServices.h"

namespace garmentia {

// present: the button count the reset reports (-1 is a two-button mouse too), 0 when the
// interrupt vector is null or points at an interrupt return; a driver without a mouse
// leaves present as it was.
void MouseInit(InputState& state, ScreenServices& services, int& present);
// One driver service: AX..DX loaded from m1..m4 and read back into them.
void MouseCall(InputState& state, ScreenServices& services, int& m1, int& m2, int& m3, int& m4);
void MouseGetPosition(InputState& state, ScreenServices& services, int& x, int& y);
// Reports a press once, with every button seen while it lasted (mask: 1 left, 2 right,
// 4 middle); nothing more until all buttons were released. The first call only arms.
void MouseButtons(InputState& state, ScreenServices& services, int& left, int& middle, int& right,
                  int& mask);
// The buttons held now (mask as above), without reporting a press: MouseButtons still
// reports it.
int MouseButtonsHeld(InputState& state, ScreenServices& services);
void MouseSetPosition(InputState& state, ScreenServices& services, int x, int y);
void MouseBorder(InputState& state, ScreenServices& services, int top, int left, int bottom,
                 int right);
void MouseHide(InputState& state, ScreenServices& services);
void MouseShow(InputState& state, ScreenServices& services);

} // namespace garmentia
