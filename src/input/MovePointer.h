#pragma once
// One step of the game's pointer: a movement key moves it (plain keys by the step, Ctrl
// keys by 20 across or 15 up and down), and with a mouse, an idle poll follows the mouse.
#include "input/InputState.h"
#include "platform/ScreenServices.h"

namespace garmentia {

// What MovePointer reports in `result`.
enum MoveResult : int { NotAMovementKey = 0, MovedByKey = 1, FollowedMouse = 500 };

// How far a plain movement key moves the pointer in the closet and the artist mode.
inline constexpr int PlainKeyStep = 1;

struct PointerMove {
    Point At;
    MoveResult Result = NotAMovementKey;
};

// key: a key code (255 + scan code for two-byte keys) or 0; a step of 0 moves as 1. With a
// mouse, key 0 takes the mouse position when it differs from `at`, and a two-byte key moves
// the mouse along to the new, unclamped position. The new place is within 0-639 and 0-349.
PointerMove MovePointer(InputState& state, ScreenServices& services, int key, int step, Point at);

} // namespace garmentia
