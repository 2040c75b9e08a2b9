#pragma once
// The game's background music: a short random melody with a light bass, composed on the
// spot, appended to a music string and played. Each tune continues from the note the
// previous one ended on (kept in state.Library).
#include <string>

#include "library/LibraryState.h"
#include "platform/ScreenServices.h"

namespace garmentia {

// Nothing happens at level 0. On the first call that plays, a note count of 0 becomes 12
// in the caller's variable. The tempo is clamped to 32-255 in the caller's variable. A
// string that was empty on entry is emptied again after playing; otherwise it keeps the
// tune.
void PlayRandomTune(LibraryState& state, ScreenServices& services, float level, int& noteCount,
                    std::string& musicString, int& tempo);

} // namespace garmentia
