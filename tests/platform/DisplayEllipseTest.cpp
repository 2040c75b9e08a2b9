/*
 * Draws ellipses and arcs on a real display and reads the page back pixel by pixel, so the
 * expected figures are screen coordinates worked out by hand. The drawing tests use a fixture that
 * enters graphics mode afresh for each test; within a test, shapes are told apart by attribute or
 * by clearing the page between cases. The last test needs no display and compares the outline's
 * row widths with their rounded exact values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/Display.h"
#include "platform/EllipseOutline.h"
#include "platform/Errors.h"

using namespace garmentia;

namespace {

constexpr double Pi = std::numbers::pi;

// `At` reads page 0 directly by row and column and checks no bounds, so coordinates must lie on
// the page.
struct Ellipses : ::testing::Test {
    Display display;
    void SetUp() override { ASSERT_EQ(display.SetGraphicsMode(0, 0), NoError); }
    int At(int x, int y) const { return display.PageData(0)[y * Display::Width + x]; }
    // Bounding box of the pixels in `attribute`.
    std::array<int, 4> Extent(int attribute) const {
        // The box starts inside out, so an attribute that is nowhere on the page gives {Width,
        // Height, -1, -1}, which no drawn shape can match. The order is left, top, right, bottom.
        std::array<int, 4> box{Display::Width, Display::Height, -1, -1};
        for (int y = 0; y < Display::Height; ++y)
            for (int x = 0; x < Display::Width; ++x)
                if (At(x, y) == attribute)
                    box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x),
                           std::max(box[3], y)};
        return box;
    }
};

} // namespace

// The radius is always the longer half axis. Up to aspect 1 it is the width and the height is
// radius times aspect; above 1 it is the height and the width is divided, so 2.0 gives 100 / 2 =
// 50. The sign of the aspect has no effect.
TEST_F(Ellipses, AspectDecidesWhichSemiAxisTheRadiusIs) {
    struct Case {
        double Aspect;
        int HalfWidth, HalfHeight;
    } cases[] = {
        {Display::NoAspect, 100, 73}, // the default 4/3 * 350/640 = 0.729
        {0.0, 100, 0},                // given as 0: flat
        {-0.5, 100, 50},
        {0.5, 100, 50},
        {1.0, 100, 100},
        {2.0, 50, 100},
    };
    for (const Case& c : cases) {
        display.FilledBox({0, 0}, Display::LastPoint, 0);
        display.Ellipse({320, 175}, 100.0, 6, 0, 0, c.Aspect, true);
        EXPECT_EQ(Extent(6), (std::array<int, 4>{320 - c.HalfWidth, 175 - c.HalfHeight,
                                                 320 + c.HalfWidth, 175 + c.HalfHeight}))
            << c.Aspect;
    }
}

// The fill stops only at attribute 5, so one gap in the outline would let it spread to the page
// corners, which are checked for that.
TEST_F(Ellipses, OutlinesAreClosedSoAFillFromInsideStaysInside) {
    const std::pair<double, double> shapes[] = {{3, 1},     {40, 0.1},   {60, 0.729}, {90, 1},
                                                {120, 3.5}, {150, 0.05}, {7, 9}};
    for (const auto& [radius, aspect] : shapes) {
        display.FilledBox({0, 0}, Display::LastPoint, 0);
        display.Ellipse({320, 175}, radius, 5, 0, 0, aspect, true);
        ASSERT_EQ(display.Fill({320, 175}, 2, 5), NoError);
        EXPECT_EQ(At(0, 0), 0) << radius << " " << aspect << ": the fill leaked";
        EXPECT_EQ(At(639, 349), 0) << radius << " " << aspect;
    }
}

// Angles are in radians from the right-hand side. Since y grows downwards, a quarter turn from
// (140, 100) ends at the smaller y, (100, 60).
TEST_F(Ellipses, ArcsRunCounterClockwiseAsSeenOnScreen) {
    display.Ellipse({100, 100}, 40, 3, 0.0, Pi / 2, 1.0, false);
    EXPECT_EQ(Extent(3), (std::array<int, 4>{100, 60, 140, 100})) << "upper right quarter";
    EXPECT_EQ(At(140, 100), 3);
    EXPECT_EQ(At(100, 60), 3);

    // From 3/2 pi round through 0 to pi/2: the right half, which also must be gap-free.
    display.Ellipse({300, 100}, 40, 4, 1.5 * Pi, Pi / 2, 1.0, false);
    EXPECT_EQ(Extent(4), (std::array<int, 4>{300, 60, 340, 140}));
    // The extent alone would not show a hole in the arc, so each of its rows must hold at least
    // one pixel.
    for (int y = 60; y <= 140; ++y) {
        bool found = false;
        for (int x = 300; x <= 340; ++x)
            found = found || At(x, y) == 4;
        EXPECT_TRUE(found) << y;
    }
}

TEST_F(Ellipses, ArcsEndingAtAFullTurnKeepTheirEndPixel) {
    // An angle of 2 pi names the same pixel as 0, (140, 100). The top, at pi/2, is passed only by
    // the arc that starts at 0.
    const std::pair<double, double> arcs[] = {{Pi, 2 * Pi}, {1.5 * Pi, 2 * Pi}, {0.0, 2 * Pi}};
    for (const auto& [start, end] : arcs) {
        display.FilledBox({0, 0}, Display::LastPoint, 0);
        display.Ellipse({100, 100}, 40, 3, start, end, 1.0, false);
        EXPECT_EQ(At(140, 100), 3) << start;
        EXPECT_EQ(At(100, 60), start == 0.0 ? 3 : 0) << start; // the top only on a whole turn
    }
}

TEST_F(Ellipses, NegativeAnglesAlsoDrawTheRadius) {
    // -0.0001 is as good as angle 0 but still negative, whereas -0.0 would compare equal to 0. The
    // two radii run from the centre to (130, 100) and (100, 70).
    display.Ellipse({100, 100}, 30, 7, -0.0001, -Pi / 2, 1.0, false);
    for (int x = 100; x <= 130; ++x)
        EXPECT_EQ(At(x, 100), 7) << x;
    for (int y = 70; y <= 100; ++y)
        EXPECT_EQ(At(100, y), 7) << y;
}

TEST_F(Ellipses, ClipsAtTheScreenEdgeAndDegeneratesToLinesOrAPoint) {
    // Most of this circle is off the page and none of its pixels is checked; the call only has to
    // return.
    display.Ellipse({0, 0}, 500, 9, 0, 0, 1.0, true);
    display.Ellipse({50, 300}, 0, 10, 0, 0, 1.0, true);
    EXPECT_EQ(At(50, 300), 10);
    EXPECT_EQ(At(51, 300), 0);
    // The half height is 20 * 0.01 = 0.2, which rounds to 0 and leaves a flat line from 180 to
    // 220.
    display.Ellipse({200, 300}, 20, 11, 0, 0, 0.01, true);
    for (int x = 180; x <= 220; ++x)
        EXPECT_EQ(At(x, 300), 11) << x;
    display.Ellipse({320, 175}, 1e12, 12, 0, 0, 1.0, true); // bounded work, nothing on screen
    display.Ellipse({320, 175}, std::nan(""), 12, 0, 0, 1.0, true);
    EXPECT_EQ(At(320, 175), 0);
}

// The outline's rows round their widths half away from zero, as lround does, for ellipses
// small and large, round and flat.
TEST(EllipseRows, WidthsRoundAsLround) {
    const EllipseAxes axes[] = {{1, 1},         {3, 2},         {5, 4},     {37, 101}, {640, 350},
                                {32767, 25122}, {65535, 65535}, {7, 65535}, {65535, 3}};
    // ASSERT ends the test at the first wrong row; the tall ellipses have 65535 rows that could
    // each report.
    for (const EllipseAxes& ellipse : axes)
        for (int row = 1; row <= ellipse.Y; ++row)
            ASSERT_EQ(EllipseRowRun(ellipse, row).First,
                      std::lround(EllipseHalfWidth(ellipse, row)))
                << ellipse.X << "x" << ellipse.Y << " row " << row;
}
