#pragma once
// The credits screen's picture as the start-up leaves it: the screen's frame, the figure
// icons left over from the pointer set-up and the title drawing of the closet data file.
#include <string>

#include "platform/ScreenServices.h"
#include "shell/GameState.h"

namespace garmentia::sheets {

// Draws the picture on page 0 from the data files and writes it to `path`, stretched
// upright as a 4:3 screen shows it. Returns 0, or 1 with the reason on standard error.
int WriteCreditsSheet(GameState& state, ScreenServices& services, const std::string& path);

} // namespace garmentia::sheets
