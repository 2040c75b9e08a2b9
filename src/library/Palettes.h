#pragma once
// The game's palette: four built-in sets of display colours and a dialog that reads a
// palette file (16 numbers, extension PAL) named by the player.
#include <array>
#include <string>
#include <string_view>

#include "library/LibraryState.h"
#include "platform/ScreenServices.h"

namespace garmentia {

inline const std::string PaletteFileNotFound = "< Palette file not found! >";
inline const std::string PaletteNotSupported = "< Palette not supported! >";

// Mode 0 asks for a palette file on the given row (the answer is read at column + 30);
// modes 1-4 copy a built-in palette; any other mode keeps the table. The table is then
// applied unless a message was left in MessageText, which is emptied on entry.
void SelectPalette(LibraryState& state, ScreenServices& services, int mode,
                   std::array<int, 17>& paletteMap, int row, int column);

// Hands entries 0-15 to the display; false when it cannot take a palette or these values.
bool SetDisplayPalette(ScreenServices& services, const std::array<int, 17>& paletteMap);

// The file an answer names: its first 8 characters in capitals, up to the first ".",
// then "PAL" ("springtime" -> "SPRINGTI.PAL", "pastel.txt" -> "PASTEL.PAL").
std::string PaletteFileName(std::string_view answer);

} // namespace garmentia
