#pragma once
// Little hands: before the game ends on Esc or both buttons, it asks on the message row.
#include "platform/ScreenServices.h"
#include "shell/GameState.h"

namespace garmentia {

inline constexpr const char* LeaveQuestionText = "Leave the game";

// Asks "Leave the game (y/N)?" on the message row, in the sound question's style and with
// its keys and buttons, but with no as the default: only "Y" or the left button answer
// yes; Enter, "N", the right button, Esc and both buttons keep playing. The row is put
// back as it was; true for yes.
bool AskToLeave(GameState& state, ScreenServices& services);

} // namespace garmentia
