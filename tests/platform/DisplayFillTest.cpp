#include <gtest/gtest.h>

#include "platform/Display.h"
#include "platform/Errors.h"
#include "support/DisplayRig.h"

using namespace garmentia;

namespace {

struct Fills : DisplayRig {
    int Count(int attribute) const {
        int count = 0;
        for (int i = 0; i < Display::Width * Display::Height; ++i)
            count += display.PageData(0)[i] == attribute;
        return count;
    }
    // Draws rows of '#' (border 5) and '.' (left alone) with the top-left at (left, top).
    void DrawShape(int left, int top, std::initializer_list<const char*> rows) {
        int y = top;
        for (const char* row : rows) {
            for (int x = 0; row[x]; ++x)
                if (row[x] == '#') display.SetPoint({left + x, y}, 5);
            ++y;
        }
    }
};

} // namespace

TEST_F(Fills, WindingAreaIsFilledThroughEveryTurnAndNothingOutside) {
    // A corridor that turns back up and down twice: a scanline fill must go both ways.
    DrawShape(10, 10,
              {"###########", "#...#.....#", "#.#.#.###.#", "#.#.#.#...#", "#.#...#.###",
               "#.#####...#", "#.........#", "###########"});
    display.SetPoint({50, 50}, 3); // outside the shape: must stay
    ASSERT_EQ(display.Fill({11, 11}, 2, 5), NoError);
    EXPECT_EQ(Count(2), 36) << "every open cell of the shape";
    EXPECT_EQ(At(50, 50), 3);
    EXPECT_EQ(At(9, 10), 0);
    EXPECT_EQ(At(17, 13), 2) << "the pocket reached only through the far end";
}

TEST_F(Fills, FourConnectedOnlyDiagonalGapsDoNotLeak) {
    DrawShape(0, 0, {"#####", "#..#.", "#.#..", "##...", "....."});
    ASSERT_EQ(display.Fill({1, 1}, 2, 5), NoError);
    EXPECT_EQ(Count(2), 3);
    EXPECT_EQ(At(4, 1), 0);
}

TEST_F(Fills, FillColourEqualToTheBorderOrAlreadyPresentStillFillsTheWholeArea) {
    display.Box({100, 100}, {120, 110}, 5);
    display.FilledBox({101, 101}, {110, 109}, 4); // half the inside already the fill colour
    display.SetPoint({115, 105}, 9);
    ASSERT_EQ(display.Fill({105, 105}, 4, 5), NoError);
    EXPECT_EQ(At(119, 109), 4);
    EXPECT_EQ(At(115, 105), 4);
    EXPECT_EQ(At(99, 105), 0);

    ASSERT_EQ(display.Fill({110, 105}, 5, 5), NoError);
    EXPECT_EQ(At(101, 101), 5);
    EXPECT_EQ(At(119, 109), 5);
    EXPECT_EQ(At(99, 105), 0) << "painting the border colour must not open the border";
}

TEST_F(Fills, SeedOnTheBorderOrOutsideTheViewportPaintsNothing) {
    display.Box({10, 10}, {20, 20}, 5);
    ASSERT_EQ(display.Fill({10, 15}, 2, 5), NoError);
    EXPECT_EQ(Count(2), 0);
    display.SetViewport({30, 30}, {40, 40});
    EXPECT_EQ(display.Fill({-5, 0}, 2, 5), NoError);
    EXPECT_EQ(Count(2), 0);
    ASSERT_EQ(display.Fill({0, 0}, 2, 5), NoError);
    EXPECT_EQ(Count(2), 121) << "the viewport bounds the fill";
}

// Many narrow gaps meet the one long run above them; each must find where that run begins,
// also when the viewport's left edge cuts through it.
TEST_F(Fills, GapsOfACombAndTheRunAboveThemAreFilledWholeInsideTheViewport) {
    struct CombCase {
        int ViewportLeft;
        int SeedX; // viewport-relative
        int Filled;
    };
    // The box's inside is 299 x 39 pixels; the teeth at even x from 10 to 300 are 21 high.
    for (const CombCase c :
         {CombCase{0, 11, 299 * 39 - 146 * 21}, CombCase{50, 1, 255 * 39 - 126 * 21}}) {
        display.ResetViewport();
        display.FilledBox({0, 0}, {Display::Width - 1, Display::Height - 1}, 0);
        display.Box({5, 10}, {305, 50}, 5);
        for (int x = 10; x <= 300; x += 2)
            display.Line({x, 20}, {x, 40}, 5);
        display.SetViewport({c.ViewportLeft, 0}, {Display::Width - 1, Display::Height - 1});
        ASSERT_EQ(display.Fill({c.SeedX, 30}, 2, 5), NoError);
        EXPECT_EQ(Count(2), c.Filled) << c.ViewportLeft;
        EXPECT_EQ(At(56, 11), 2) << "above the teeth, reached through every gap";
    }
}

TEST_F(Fills, BadArgumentsAreErrorsAndPaintNothing) {
    EXPECT_EQ(display.Fill({5, 5}, 16, 5), IllegalFunctionCall);
    EXPECT_EQ(display.Fill({5, 5}, 2, -1), IllegalFunctionCall);
    EXPECT_EQ(display.TileFill({5, 5}, "", 5), IllegalFunctionCall);
    EXPECT_EQ(display.TileFill({5, 5}, std::string(65, '\xFF'), 5), IllegalFunctionCall);
    EXPECT_EQ(display.TileFill({5, 5}, "\xFF", 16), IllegalFunctionCall);
    EXPECT_EQ(Count(0), Display::Width * Display::Height);
}

TEST_F(Fills, TileRowsFollowYAndBitsFollowXAlsoWhenTheTileHoldsTheBorderColour) {
    // Row 0: plane 0 and 2 set in the left half (attribute 5, the border colour), plane 1
    // in the right half (2). Row 1: plane 3 everywhere but the last pixel (8), 0 there.
    const std::string tile{"\xF0\x0F\xF0\x00\x00\x00\x00\xFE", 8};
    display.Box({0, 0}, {33, 9}, 5);
    ASSERT_EQ(display.TileFill({3, 3}, tile, 5), NoError);
    for (int y = 1; y <= 8; ++y)
        for (int x = 1; x <= 32; ++x) {
            const int expected = y % 2 == 0 ? (x % 8 < 4 ? 5 : 2) : (x % 8 == 7 ? 0 : 8);
            ASSERT_EQ(At(x, y), expected) << x << "," << y;
        }
    EXPECT_EQ(At(34, 5), 0);
    EXPECT_EQ(At(5, 10), 0);

    // A short last row: the missing planes are clear.
    display.Box({100, 0}, {120, 9}, 5);
    ASSERT_EQ(display.TileFill({110, 3}, std::string("\x00\x00\x00\x00\xFF", 5), 5), NoError);
    EXPECT_EQ(At(110, 2), 0);
    EXPECT_EQ(At(110, 3), 1);
}
