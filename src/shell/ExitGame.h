#pragma once
// The one way the game ends. It never returns: it shows what the end calls for and then
// throws GameEnded, which main() catches; the exit status is 1 after an error, else 0.
#include "platform/ScreenServices.h"
#include "shell/GameState.h"

namespace garmentia {

[[noreturn]] void ExitGame(GameState& state, ScreenServices& services);

} // namespace garmentia
