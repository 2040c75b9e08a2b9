#pragma once
// What the program runs: the platform is set up from the options, the game runs on it, and
// however it ends, the exit status and the sound file come out here.
#include <iosfwd>
#include <string>

#include "platform/InputRecorder.h"
#include "platform/ScreenServices.h"
#include "shell/GameState.h"
#include "shell/Options.h"

namespace garmentia {

// The game on prepared services; it returns or throws GameEnded.
void RunGame(GameState& state, ScreenServices& services);

// The game to its end: the exit status comes back, and an error exit's report (GameEnded's
// text, or `report` when one is given) goes to `errors` as one line.
int PlayToTheEnd(GameState& state, ScreenServices& services, std::ostream& errors,
                 const std::string& report = "");

// A whole headless run; reports go to `errors`. Returns the exit status.
int RunProgram(const Options& options, std::ostream& errors);

// A run on a backend the caller made (main makes the window one, which only the program
// itself links), connected for the game's length; its note on a missing device goes to
// `errors` too.
int RunOnBackend(Backend& backend, const Options& options, std::ostream& errors);

// Has `backend` note the session's input into `recorder`, with what the session starts
// with that a replay's command line may not give (the little-hands choice).
void RecordSession(Backend& backend, InputRecorder& recorder, const ScreenServices& services);

} // namespace garmentia
