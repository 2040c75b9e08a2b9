#pragma once
// The closet as the game first shows it, and the credits' title drawing on its own, each as
// a whole-screen picture stretched upright to 4:3.
#include <string>

#include "platform/ScreenServices.h"
#include "shell/GameState.h"

namespace garmentia::sheets {

// Reads GARMENT.DAT from the services' folder; returns 0, or 1 after reporting on stderr.
int WriteClosetPictures(GameState& state, ScreenServices& services, const std::string& folder);

} // namespace garmentia::sheets
