#pragma once
// Shelf icons: each figure drawn from its drawing file through the game's own engine, then
// its head and shoulders shrunk to a 41 x 41 portrait, so the shelf always shows the
// figures the stage will draw.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "input/PointerImages.h"
#include "platform/ScreenServices.h"
#include "shell/GameState.h"

namespace garmentia::pointers {

using Portrait = std::array<std::uint8_t, IconSize * IconSize>; // attributes, row by row

// The figure file of FigureIcons entry `icon`, which shows the picture of shelf place `icon`.
std::string IconFigureFile(int icon);

// Draws the figure on a cleared page and shrinks its portrait; the error number of a
// failed read, or 0.
int RenderPortrait(GameState& state, ScreenServices& services, const std::string& fileName,
                   Portrait& portrait);

} // namespace garmentia::pointers
