#pragma once
// One step of the game's pointer: a movement key moves it (plain keys by the step, Ctrl
// keys by 20 across or 15 up and down), and with a mouse, an idle poll follows the mouse.
#include "input/InputState.h"
#include "platform/ScreenServices.h"

namespace garmentia {

// What MovePointer reports in `result`.
enum MoveResult : int { NotAMovementKey = 0, MovedByKey = 1, FollowedMouse = 500 };

// key: a key code (255 + scan code for two-byte keys) or 0. A step of 0 becomes 1 in the
// caller's variable. With a mouse, key 0 takes the mouse position when it differs, and a
// two-byte key moves the mouse along to the new, unclamped position. x and y end within
// 0-639 and 0-349.
void MovePointer(InputState& state, ScreenServices& services, int key, int& step, int& x, int& y,
                 int& result);

} // namespace garmentia
