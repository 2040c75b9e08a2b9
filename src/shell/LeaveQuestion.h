#pragma once
// Little hands: before the game ends on Esc or both buttons, it asks on the message row.
#include "platform/ScreenServices.h"
#include "shell/GameState.h"

namespace garmentia {

inline constexpr const char* LeaveQuestionText = "Leave the game";

// Asks "Leave the game (y/N)?" on the message row, in the sound question's style, with no
// as the default, and waits for one key or press: only the Y key leaves. A click or a tap
// is what a small child does next anyway, so every button (and every other key) plays on.
// In switch play the question stands framed and the switches answer it (see
// AnswerLeaveBySwitch). The row is put back as it was; true for yes.
bool AskToLeave(GameState& state, ScreenServices& services);

} // namespace garmentia
