#include "shell/ExitGame.h"

#include "shell/ErrorTrap.h"

namespace garmentia {

// The exit screens (error message, closing screen) are still to come; for now the end only
// carries the error message out to whoever started the game.
void ExitGame(GameState& state, ScreenServices& services) {
    ErrorTrapOn(state);
    Guard(state, services.Screen.SetTextMode(80, 0, 0));
    const bool failed = state.ErrorCode != 0;
    throw GameEnded(failed ? 1 : 0, failed ? state.MessageText : "");
}

} // namespace garmentia
