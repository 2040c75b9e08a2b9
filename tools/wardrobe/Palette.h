#pragma once
// The game's colours and the tile patterns drawings fill with (the file GARMENT.PAL).
#include <array>
#include <string>

#include "closet/CompartmentItems.h"

namespace garmentia::wardrobe {

// The garments take the game's ItemColours: the colour a child points at in the open
// compartment is the colour of the garment that appears.
inline constexpr std::array<const char*, 10> ItemColourNames{
    "Red", "Blue", "Green", "Teal", "Yellow", "Pink", "Brown", "Grey", "Orange", "Purple"};

// Attributes with a fixed meaning besides the item colours.
inline constexpr int Black = 0;
inline constexpr int DarkGrey = 8;
inline constexpr int White = 15;

// Tile i is a pattern on item colour i.
inline int ItemTile(int item) {
    return item;
}

// Display colours 0-63 of attributes 0-15.
std::array<int, 16> DisplayColours();
// The whole text of GARMENT.PAL.
std::string FormatTileFile();

} // namespace garmentia::wardrobe
