#pragma once
// The error trap. A failing platform operation passes its error number through Guard: with
// the trap on it lands in ErrorCode and the game goes on with the next step; with it off the
// game ends with the platform's report by throwing GameEnded, which comes with this header.
#include "platform/GameEnded.h"
#include "shell/GameState.h"

namespace garmentia {

inline void ErrorTrapOn(GameState& state) {
    state.ErrorTrapOn = true;
}
inline void ErrorTrapOff(GameState& state) {
    state.ErrorTrapOn = false;
}

// Returns errorNumber so callers can branch on it where the game expects failures.
int Guard(GameState& state, int errorNumber);

} // namespace garmentia
