#include "Palette.h"

#include <vector>

namespace garmentia::wardrobe {

namespace {
// A colour in thirds of full red, green and blue (0-3 each) in the 64-colour encoding:
// bits 2, 1, 0 add two thirds of red, green, blue; bits 5, 4, 3 one third.
constexpr int Rgb(int red, int green, int blue) {
    auto bits = [](int level, int twoThirds, int oneThird) {
        return (level & 2 ? twoThirds : 0) | (level & 1 ? oneThird : 0);
    };
    return bits(red, 4, 32) | bits(green, 2, 16) | bits(blue, 1, 8);
}

// Each tile row is eight pixels, one hex digit (the attribute) per pixel.
const std::vector<std::vector<const char*>> TileRows{
    {"AAAAAAAA", "AFFAAAAA", "AFFAAAAA", "AAAAAAAA", "AAAAAAAA", "AAAAAFFA", "AAAAAFFA",
     "AAAAAAAA"},                                     // red with white polka dots
    {"11111111", "11111111", "11111111", "FFFFFFFF"}, // blue sailor stripes
    {"22242222", "22242222", "22242222", "44444444"}, // green check with yellow lines
    {"33333333", "3F333333", "33333333", "33333F33"}, // teal with white sprinkles
    {"B4444444", "4B444444", "44B44444", "444B4444", "4444B444", "44444B44", "444444B4",
     "4444444B"}, // yellow with orange diagonals
    {"CCCCCCCC", "CFFCCCCC", "CFFCCCCC", "CCCCCCCC", "CCCCCCCC", "CCCCCFFC", "CCCCCFFC",
     "CCCCCCCC"}, // pink with white polka dots
    {"666B6666", "666B6666", "666B6666", "BBBBBBBB", "666B6666", "666B6666"}, // brown plaid
    {"77787777"},                                                             // grey pinstripe
    {"BBB0BBBB", "BBBB0BBB", "BBBB0BBB", "BBB0BBBB"}, // orange tiger stripes
    {"DDDDDDDD", "DDDFDDDD", "DDFFFDDD", "DDDFDDDD", "DDDDDDDD", "DDDDDDDD"}, // purple stars
};

int HexDigit(char digit) {
    return digit <= '9' ? digit - '0' : digit - 'A' + 10;
}

// One pattern row as the four plane bytes, leftmost pixel in the top bit.
std::string FormatTileRow(const char* row) {
    std::string text;
    for (int plane = 0; plane < 4; ++plane) {
        int byte = 0;
        for (int pixel = 0; pixel < 8; ++pixel)
            if (HexDigit(row[pixel]) & (1 << plane)) byte |= 0x80 >> pixel;
        text += "," + std::to_string(byte);
    }
    return text;
}
} // namespace

std::array<int, 16> DisplayColours() {
    return {
        Rgb(0, 0, 0), // 0 the dark interior, outlines
        Rgb(0, 1, 3), // 1 blue
        Rgb(0, 2, 0), // 2 green
        Rgb(0, 2, 2), // 3 teal
        Rgb(3, 3, 1), // 4 yellow
        Rgb(1, 0, 0), // 5 the closet's lines, dark against the wood
        Rgb(2, 1, 0), // 6 brown: the wood of doors and drawers
        Rgb(2, 2, 2), // 7 light grey: labels, hooks
        Rgb(1, 1, 1), // 8 dark grey: outlines
        Rgb(1, 1, 2), // 9 slate grey: shadows
        Rgb(3, 0, 0), // 10 red
        Rgb(3, 2, 0), // 11 orange
        Rgb(3, 1, 2), // 12 pink
        Rgb(2, 1, 3), // 13 purple: also the closet's outer frame
        Rgb(3, 3, 1), // 14 yellow text
        Rgb(3, 3, 3), // 15 white text
    };
}

std::string FormatTileFile() {
    const char* lineEnd = "\r\n";
    std::string text;
    const std::array<int, 16> colours = DisplayColours();
    for (std::size_t index = 0; index < colours.size(); ++index)
        text += (index == 0 ? "" : ",") + std::to_string(colours[index]);
    text += lineEnd;
    text += std::string("Tile$=") + lineEnd;
    for (std::size_t tile = 0; tile < TileRows.size(); ++tile) {
        text += std::to_string(TileRows[tile].size());
        for (const char* row : TileRows[tile])
            text += FormatTileRow(row);
        text += lineEnd;
        text += (tile + 1 < TileRows.size() ? "Tile$=" : "<END>");
        text += lineEnd;
    }
    return text;
}

} // namespace garmentia::wardrobe
