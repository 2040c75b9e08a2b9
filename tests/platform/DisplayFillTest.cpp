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
