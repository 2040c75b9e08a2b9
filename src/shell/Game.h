#pragma once
// What the program runs: the platform is set up from the options, the game runs on it, and
// however it ends, the exit status and the sound file come out here.
#include <iosfwd>

#include "platform/ScreenServices.h"
#include "shell/GameState.h"
#include "shell/Options.h"

namespace garmentia {

// The game on prepared services; it returns or throws GameEnded.
void RunGame(GameState& state, ScreenServices& services);

// A whole run; reports go to `errors`. Returns the exit status.
int RunProgram(const Options& options, std::ostream& errors);

} // namespace garmentia
