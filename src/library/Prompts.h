#pragma once
// Prompt lines and the clock display of the library. Each puts the caller's cursor back.
#include <string>

#include "library/LibraryState.h"
#include "platform/ScreenServices.h"

namespace garmentia {

// " < Press any <KEY> to continue > " on the row until a key comes; the row is then blanked
// on background 0 and the cursor goes back, hidden. Returns the key's text.
std::string PressAnyKey(LibraryState& state, ScreenServices& services, int row, int lineWidth);

// As PressAnyKey with "<Press any <KEY> to continue or e<X>it> "; the key text comes back in
// capitals.
std::string PressKeyOrExit(LibraryState& state, ScreenServices& services, int row, int lineWidth);

// Centres a prompt (empty: "Press <KEY> for selection:") on a blanked row in the scheme's
// colours, leaves the cursor shown just after it, and empties the prompt variable.
void ShowPrompt(LibraryState& state, ScreenServices& services, int lineWidth, int row,
                std::string& prompt, float scheme);

// Prints the time of day hh:mm:ss at the row and column (column 0 becomes 61, written back).
// A call whose clock reads the whole second right after the last printed one prints nothing.
void ShowClock(LibraryState& state, ScreenServices& services, int row, int& column, float scheme);

} // namespace garmentia
