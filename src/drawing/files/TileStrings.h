#pragma once
#include <string>
#include <string_view>

#include "drawing/DrawingState.h"

namespace garmentia {

class ScreenServices;

// The start-up palette and the tile patterns.
inline constexpr std::string_view TileFileName = "GARMENT.PAL";

// Reads the start-up palette into PaletteMap 0-15 and up to eleven tile patterns into
// TileStrings from folder + fileName; CurrentTile is left at the last tile read. A file
// that cannot be read to its end leaves "< fileName not found or corrupt! >" and keeps
// whatever was read before the failure.
void LoadTileStrings(DrawingState& state, ScreenServices& services, std::string& folder,
                     std::string& fileName);

} // namespace garmentia
