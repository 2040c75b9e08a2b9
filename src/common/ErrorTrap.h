#pragma once
// The error trap. Every platform operation that can fail passes its error number through
// Guard. Where the game expects failures - reading the closet data, setting up the screen,
// reading a figure file, the exit - it holds an ErrorTrap for exactly that stretch: while one
// lives, Guard records the number in ErrorCode and the game goes on with the next step, for
// the caller to test ErrorCode afterwards; everywhere else Guard ends the game with the
// platform's report by throwing GameEnded, which comes with this header.
//
//   {
//       const ErrorTrap trap(state); // a missing figure file is reported, not fatal
//       Guard(state, services.Files.Open(number, name, FileMode::Input));
//       ...
//   }
//   if (state.ErrorCode != 0) ...
#include "common/SharedState.h"
#include "platform/GameEnded.h"

namespace garmentia {

class [[nodiscard]] ErrorTrap {
  public:
    explicit ErrorTrap(SharedState& state) : state_(state), wasOn_(state.Trap.on_) {
        state.Trap.on_ = true;
    }
    // Gives back what was there before, so a trap inside another (the exit called from a
    // trapped stretch) leaves the outer one on.
    ~ErrorTrap() { state_.Trap.on_ = wasOn_; }
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

  private:
    SharedState& state_;
    bool wasOn_;
};

// Returns errorNumber so callers can branch on it where the game expects failures.
int Guard(SharedState& state, int errorNumber);

} // namespace garmentia
