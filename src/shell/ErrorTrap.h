#pragma once
// The error trap and the one way the program ends. A failing platform operation passes its
// error number through Guard: with the trap on it lands in ErrorCode and the game goes on
// with the next step; with it off the game ends with the platform's report. Every
// never-returning path throws GameEnded, which main() catches, so tests can run them.
#include <stdexcept>
#include <string>

#include "shell/GameState.h"

namespace garmentia {

class GameEnded : public std::runtime_error {
public:
    GameEnded(int exitStatus, const std::string& report)
        : std::runtime_error(report), ExitStatus(exitStatus) {}
    int ExitStatus;
};

inline void ErrorTrapOn(GameState& state) { state.ErrorTrapOn = true; }
inline void ErrorTrapOff(GameState& state) { state.ErrorTrapOn = false; }

// Returns errorNumber so callers can branch on it where the game expects failures.
int Guard(GameState& state, int errorNumber);

} // namespace garmentia
