/*
 * Checks the display's modes, palette, page copying, points, lines, boxes and viewports by drawing
 * and reading pages back. The mode tests and the row test create their own displays because they
 * switch modes or compare two screens, while the others share a fixture. Pixels read through `At`
 * or `PageData` are in page coordinates, but `ReadPoint` goes through the viewport, so the two
 * agree only while the viewport is the whole screen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/Display.h"
#include "platform/Errors.h"
#include "support/DisplayRig.h"
#include "support/ScreenPages.h"

using namespace garmentia;

namespace {

struct Graphics : DisplayRig {
    // Each entry: x, y, expected attribute.
    void ExpectPixels(std::initializer_list<std::array<int, 3>> pixels) const {
        for (const auto& [x, y, attribute] : pixels)
            EXPECT_EQ(At(x, y), attribute) << "at " << x << "," << y;
    }
};

} // namespace

// The first argument of `SetGraphicsMode` is the page drawn on, the second the page shown. Calling
// it again while already in graphics only selects pages; going through text mode and back is a
// real mode change, which clears both pages and restores the default palette.
TEST(DisplayModes, ModeChangeClearsPagesAndPaletteButPageSelectionKeepsThem) {
    Display display;
    display.SetGraphicsMode(0, 0);
    display.SetPoint({3, 3}, 9);
    display.SetGraphicsMode(1, 0);
    display.SetPoint({4, 4}, 10);
    std::array<int, 16> palette{};
    // All entries 63 differs from the defaults in every entry but the last, so a palette that was
    // reset cannot pass for one that was kept.
    palette.fill(63);
    ASSERT_EQ(display.SetPalette(palette), NoError);

    ASSERT_EQ(display.SetGraphicsMode(0, 1), NoError);
    EXPECT_EQ(display.ReadPoint({3, 3}), 9);
    EXPECT_EQ(display.PageData(1)[4 * 640 + 4], 10);
    EXPECT_EQ(display.Palette(), palette);
    EXPECT_EQ(display.VisiblePage(), 1);

    ASSERT_EQ(display.SetTextMode(80, 0, 0), NoError);
    ASSERT_EQ(display.SetGraphicsMode(0, 0), NoError);
    EXPECT_EQ(display.ReadPoint({3, 3}), 0);
    EXPECT_EQ(display.PageData(1)[4 * 640 + 4], 0);
    const std::array<int, 16> defaults{0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
    EXPECT_EQ(display.Palette(), defaults);
    EXPECT_EQ(display.TextRows(), 43);

    // Pages are numbered 0 and 1, so 2 is the first one refused.
    EXPECT_EQ(display.SetGraphicsMode(2, 0), IllegalFunctionCall);
    EXPECT_EQ(display.SetTextMode(60, 0, 0), IllegalFunctionCall);
    EXPECT_EQ(display.SetTextGrid(80, 25), IllegalFunctionCall) << "graphics has 43 rows";
}

TEST(DisplayModes, PaletteRejectsColoursOutsideTheSixtyFour) {
    Display display;
    std::array<int, 16> palette = display.Palette();
    // 64 and -1 lie just outside the valid range 0 to 63.
    palette[3] = 64;
    EXPECT_EQ(display.SetPalette(palette), IllegalFunctionCall);
    palette[3] = -1;
    EXPECT_EQ(display.SetPalette(palette), IllegalFunctionCall);
    EXPECT_EQ(display.Palette()[3], 3) << "a rejected palette changes nothing";

    // The low three bits add 0xAA to blue, green and red, the next three add 0x55 to the same. So
    // 20 (binary 010100) is red 0xAA with green 0x55, and 36 (100100) is red 0xAA + 0x55 = 0xFF.
    const std::pair<int, std::uint32_t> colours[] = {{0, 0x000000},  {1, 0x0000AA},  {7, 0xAAAAAA},
                                                     {20, 0xAA5500}, {56, 0x555555}, {57, 0x5555FF},
                                                     {36, 0xFF0000}, {63, 0xFFFFFF}};
    for (const auto& [colour, rgb] : colours)
        EXPECT_EQ(Display::RgbOf(colour), rgb) << colour;
}

TEST(DisplayModes, EveryVisibleChangeCountsAndCopyPageCopies) {
    Display display;
    display.SetGraphicsMode(0, 0);
    std::uint64_t count = display.ChangeCount();
    // Each call also moves the remembered count on, so it answers only for what happened since the
    // call before it.
    const auto changed = [&] {
        const bool moved = display.ChangeCount() > count;
        count = display.ChangeCount();
        return moved;
    };
    display.SetPoint({1, 100}, 5);
    EXPECT_TRUE(changed());
    // Setting the palette it already has counts as a change too.
    display.SetPalette(display.Palette());
    EXPECT_TRUE(changed());
    display.SetGraphicsMode(0, 1);
    EXPECT_TRUE(changed());
    display.Print("x", false);
    EXPECT_TRUE(changed());
    // The source page comes first, then the target: the point set on page 0 at (1, 100) must turn
    // up on page 1.
    ASSERT_EQ(display.CopyPage(0, 1), NoError);
    EXPECT_TRUE(changed());
    EXPECT_EQ(display.PageData(1)[100 * 640 + 1], 5);
    EXPECT_EQ(display.CopyPage(0, 2), IllegalFunctionCall);
}

// Bit 15 belongs to the line's first pixel. 0xF0F1 draws x 0 to 3, 8 to 11 and 15, then starts
// again at 16; the clear bits must leave the 2 underneath. Pixel 40 falls on a set bit (40 % 16 =
// 8), so a line running one pixel too far would show there.
TEST_F(Graphics, LineStyleStartsAtBitFifteenRepeatsAndLeavesClearBits) {
    display.FilledBox({0, 0}, {40, 0}, 2);
    display.Line({0, 0}, {39, 0}, 7, 0xF0F1);
    for (int x = 0; x < 40; ++x) {
        const bool drawn = (0xF0F1 >> (15 - x % 16)) & 1;
        EXPECT_EQ(At(x, 0), drawn ? 7 : 2) << x;
    }
    EXPECT_EQ(At(40, 0), 2);
}

// One line is steep and runs down to the left, the other is shallow and runs up to the right.
// Their column ranges do not overlap, so both can use attribute 4 without disturbing each other's
// counts.
TEST_F(Graphics, LinesRunBothWaysAndAreEightConnected) {
    display.Line({10, 10}, {3, 30}, 4);
    display.Line({50, 30}, {90, 12}, 4);
    for (const auto& [from, to] :
         {std::pair{Point{10, 10}, Point{3, 30}}, {Point{50, 30}, Point{90, 12}}}) {
        EXPECT_EQ(At(from.X, from.Y), 4);
        EXPECT_EQ(At(to.X, to.Y), 4);
        const int top = std::min(from.Y, to.Y), bottom = std::max(from.Y, to.Y);
        for (int y = top; y <= bottom; ++y) {
            int count = 0;
            for (int x = std::min(from.X, to.X); x <= std::max(from.X, to.X); ++x)
                count += At(x, y) == 4;
            // The shallow line spans 41 columns in 19 rows, so a row may rightly hold several
            // pixels.
            EXPECT_GE(count, 1) << "gap at row " << y;
        }
    }
}

// The viewport is 10 by 10 with its origin at page (20, 10). Its border takes the ring one pixel
// outside, columns 19 and 30 and rows 9 and 20, and drawing inside must never touch that ring.
TEST_F(Graphics, ViewportMakesCoordinatesRelativeClipsAndDrawsItsBorderOutside) {
    display.FilledBox({0, 0}, Display::LastPoint, 1);
    ASSERT_EQ(display.SetViewport({20, 10}, {29, 19}, 3, 5), NoError);
    ExpectPixels({{19, 9, 5}, {30, 20, 5}, {25, 9, 5}, {18, 9, 1}, {20, 10, 3}, {29, 19, 3}});

    display.SetPoint({0, 0}, 9);
    EXPECT_EQ(At(20, 10), 9);
    EXPECT_EQ(display.ReadPoint({0, 0}), 9);
    // Relative column 10 is page column 30, where the border has been drawn, yet reading there
    // gives -1 and not the border's attribute.
    EXPECT_EQ(display.ReadPoint({10, 0}), -1) << "outside the viewport";
    EXPECT_EQ(display.ReadPoint({-1, 0}), -1);
    // Both shapes reach past the viewport and are cut at its edges: the line fills page row 15
    // from 20 to 29, and the box ends at page (22, 12).
    display.Line({-50, 5}, {100, 5}, 12);
    display.FilledBox({-5, -5}, {2, 2}, 13);
    ExpectPixels({{19, 15, 5}, {30, 15, 5}, {20, 15, 12}, {29, 15, 12}, {22, 12, 13}, {23, 12, 3}});

    display.ResetViewport();
    EXPECT_EQ(display.ReadPoint({0, 0}), 1);
    EXPECT_EQ(display.ReadPoint(Display::LastPoint), 1);
    EXPECT_EQ(display.ReadPoint({640, 0}), -1);
    // A corner off the page is refused, not clipped.
    EXPECT_EQ(display.SetViewport({0, 0}, {640, 10}), IllegalFunctionCall);
    EXPECT_EQ(display.SetViewport({0, 0}, {10, 10}, 16), IllegalFunctionCall);
}

TEST_F(Graphics, NegativeDrawingAttributeUsesTheForeground) {
    display.SetColour(11, -1);
    display.SetPoint({1, 1}, -1);
    display.Box({5, 5}, {8, 8}, -1);
    EXPECT_EQ(At(1, 1), 11);
    EXPECT_EQ(At(8, 6), 11);
    EXPECT_EQ(At(6, 6), 0);
}

// A row of bits paints what SetPoint paints bit by bit (scattered, solid and repeating
// words): on the whole screen and in viewports whose edges and origin fall between
// eight-pixel groups, with rows outside left alone.
TEST(DisplayRowPoints, SetRowPointsPaintsWhatSetPointPaintsForEachBit) {
    // Column x is bit x % 64 of word x / 64, lowest bit leftmost, so 640 columns take ten words.
    RowBits columns{};
    std::uint64_t seed = 99;
    for (std::uint64_t& word : columns) {
        seed = seed * 6364136223846793005u + 1442695040888963407u;
        // The low bits of such a generator repeat after short periods, so higher bits are mixed
        // into them. The fixed seed gives the same row on each run.
        word = seed ^ (seed >> 29);
    }
    columns[0] |= 1; // column 0 and the last one
    // Words that take quicker ways: solid, and patterns repeating every eight pixels.
    columns[3] = ~std::uint64_t{0};
    // These assignments must follow the loop, which would overwrite them. 0x55 sets the even
    // columns, 0x81 the first and last column of each group of eight.
    columns[4] = 0x5555555555555555u;
    columns[5] = 0x8181818181818181u;
    columns[9] |= std::uint64_t{1} << 63;
    // Column 13 starts five pixels into a group of eight and 631 on the last pixel of one, so the
    // bits must be shifted to fit. The third viewport is a single group wide and two rows high.
    const std::pair<Point, Point> viewports[] = {{{0, 0}, Display::LastPoint},
                                                 {{13, 5}, {300, 40}},
                                                 {{0, 2}, {7, 3}},
                                                 {{631, 0}, Display::LastPoint}};
    for (const auto& [from, to] : viewports) {
        Display rows, points;
        for (Display* screen : {&rows, &points}) {
            screen->SetGraphicsMode(0, 0);
            // A background of 3 shows up any clear bit that is painted as 0.
            screen->FilledBox({0, 0}, Display::LastPoint, 3);
            ASSERT_EQ(screen->SetViewport(from, to), NoError);
        }
        // Rows -1 and 400 are outside all the viewports, and row 2 is outside the one that is two
        // rows high.
        for (const int y : {-1, 0, 2, 400}) {
            rows.SetRowPoints(y, columns, 12);
            for (int x = 0; x < Display::Width; ++x)
                if ((columns[static_cast<std::size_t>(x / 64)] >> (x % 64) & 1u) != 0)
                    points.SetPoint({x, y}, 12);
        }
        EXPECT_TRUE(SameFirstPage(points, rows)) << "viewport from " << from.X << "," << from.Y;
    }
}
