#pragma once
// The error trap. A failing platform operation passes its error number through Guard: with
// the trap on it lands in ErrorCode and the game goes on with the next step; with it off the
// game ends with the platform's report by throwing GameEnded, which comes with this header.
#include "common/SharedState.h"
#include "platform/GameEnded.h"

namespace garmentia {

inline void ErrorTrapOn(SharedState& state) {
    state.ErrorTrapOn = true;
}
inline void ErrorTrapOff(SharedState& state) {
    state.ErrorTrapOn = false;
}

// Returns errorNumber so callers can branch on it where the game expects failures.
int Guard(SharedState& state, int errorNumber);

} // namespace garmentia
