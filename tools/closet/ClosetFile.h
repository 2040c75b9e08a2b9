#pragma once
// The closet data file GARMENT.DAT as data, and its text as the game reads it.
#include <array>
#include <string>
#include <vector>

#include "DrawingFile.h"
#include "closet/ClosetData.h"

namespace garmentia::closet {

// The forty closet rows in the game's character codes, 80 characters each.
std::vector<std::string> ClosetRows();

// A tile pattern: one string per pixel row, one hex digit (the attribute) per pixel.
using PatternRows = std::vector<const char*>;
struct ClosetPatterns {
    PatternRows Floor, Wall, Fill1, Fill2, Fill3;
};
const ClosetPatterns& Patterns();
// The pattern's bytes: four per pixel row, planes 0-3, leftmost pixel in the top bit.
std::vector<int> PatternBytes(const PatternRows& rows);

// The title drawing of the credits screen, replayed at FigureX 0.
wardrobe::Record TitleDrawing();

// The whole text of GARMENT.DAT.
std::string FormatClosetFile();

} // namespace garmentia::closet
