#pragma once
// The one way the program ends. Every never-returning path - the game's exit, a failure with
// the error trap off, the player closing the window, a headless run out of script - throws
// GameEnded, which main() catches, so tests can run those paths too. It lives below the
// shell because the backends end the game as well.
#include <stdexcept>
#include <string>

namespace garmentia {

class GameEnded : public std::runtime_error {
  public:
    GameEnded(int exitStatus, const std::string& report)
        : std::runtime_error(report), ExitStatus(exitStatus) {}
    int ExitStatus;
};

} // namespace garmentia
