/*
 * Holds the two pointer pictures as rows of characters and turns a character into its screen
 * attribute. The painter looks up one character at a time by row and column, so each row must be
 * at least PointerWidth long and no row may be left out: a missing one would be an empty view with
 * nothing to index.
 */
#include "PointerShapes.h"

namespace garmentia::pointers {

int PointerAttribute(char pixel) {
    switch (pixel) {
    case '#':
        return 15;
    // Both letters share one attribute, so giving either its own colour means splitting this case.
    case 'o':
    case 'g':
        return 8;
    case 'w':
        return 6;
    case 'y':
        return 4;
    case 'b':
        return 7;
    case 'e':
        return 12;
    // Besides '.', any unlisted character lands here, so a mistyped one shows as a clear pixel,
    // not as an error.
    default:
        return 0;
    }
}

// An arrow leaning left, with a tail to grip.
const PointerPicture GamePointer{
    "#.............", //
    "##............", //
    "#o#...........", //
    "#oo#..........", //
    "#ooo#.........", //
    "#oooo#........", //
    "#ooooo#.......", //
    "#oooooo#......", //
    "#ooooooo#.....", //
    "#oooooooo#....", //
    "#ooooooooo#...", //
    "#oooooooooo#..", //
    "#ooooooooooo#.", //
    "#oooooo######.", //
    "#ooo#ooo#.....", //
    "#oo##ooo#.....", //
    "#o#..#ooo#....", //
    "##...#ooo#....", //
    "#.....#ooo#...", //
    "......#ooo#...", //
    ".......#ooo#..", //
    ".......#ooo#..", //
    "........#ooo#.", //
    "........#####.", //
    "..............", //
};

// A pencil writing with its point at the top left.
const PointerPicture ArtistPointer{
    "#.............", //
    "##............", //
    "#g#...........", //
    "#gg#..........", //
    "#ww##.........", //
    "#www#.........", //
    "#wwww#........", //
    "#ywwww#.......", //
    "#yyyyyy#......", //
    ".#yyyyyy#.....", //
    ".#yyyyyyy#....", //
    "..#yyyyyyy#...", //
    "...#yyyyyy#...", //
    "...#yyyyyyy#..", //
    "....#yyyyyy#..", //
    ".....#yyyyyy#.", //
    ".....#yyyyyy#.", //
    "......#bbbbb#.", //
    "......#bbbbbb#", //
    ".......#eeeee#", //
    ".......#eeeee#", //
    "........#eeee#", //
    ".........#####", //
    "..............", //
    "..............", //
};

} // namespace garmentia::pointers
