#pragma once
// The flashing one-line message: framed by a blank either side and centred on its row, shown
// up to four times with the alert sound until a key (or a mouse press) stops it.
#include <string>

#include "library/LibraryState.h"
#include "platform/ScreenServices.h"

namespace garmentia {

// A line width of 0 means a whole line (ScreenColumns); a text longer than width - 2 is cut.
// Returns the upper-case code of the key that stopped the message, or 0. The message stays on
// screen; the cursor goes back, hidden, to where it was.
int ShowMessage(LibraryState& state, ScreenServices& services, int lineWidth, std::string text,
                int row, float soundLevel, float scheme);

// The column where a message of this length starts (with its leading blank).
int MessageColumn(int lineWidth, int textLength);

} // namespace garmentia
