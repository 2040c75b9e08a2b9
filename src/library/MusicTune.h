#pragma once
// The game's background music: a short random melody with a light bass, composed on the
// spot, appended to a music string and played. Each tune continues from the note the
// previous one ended on (kept in state.Library).
#include <string>

#include "library/LibraryState.h"
#include "platform/ScreenServices.h"

namespace garmentia {

// Queues `prefix`, the head " MN L32N0T" and the tempo clamped to 32-255, then noteCount
// random notes, and returns that music string; at level 0 nothing happens and "" is
// returned. On the first call that plays, a note count of 0 means 12.
std::string PlayRandomTune(LibraryState& state, ScreenServices& services, float level,
                           int noteCount, std::string prefix, int tempo);

} // namespace garmentia
