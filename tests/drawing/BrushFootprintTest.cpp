/*
 * Checks the list of pixel offsets that BuildBrushFootprint works out for a brush shape, size and
 * use, and the cap that LimitBrushSize puts on a size. A table of cases drives the first check
 * through one parameterised test; the round brush's two thresholds and the cap have tests of their
 * own.
 */
#include "drawing/BrushFootprint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace garmentia {
namespace {

struct FootprintCase {
    int Shape;
    int Size;
    BrushUse Use;
    std::vector<BrushOffset> Expected;
};

class BrushFootprintTest : public ::testing::TestWithParam<FootprintCase> {};

// The lists are compared element by element, so the same offsets in another order fail. Order
// matters because staggered lines shift in turn as they are drawn.
TEST_P(BrushFootprintTest, CoversTheOffsetsInDrawingOrder) {
    const FootprintCase& c = GetParam();
    std::vector<BrushOffset> offsets;
    BuildBrushFootprint(c.Shape, c.Size, c.Use, offsets);
    EXPECT_EQ(offsets, c.Expected);
}

constexpr BrushUse Stroke = BrushUse::Stroke;
constexpr BrushUse Stamp = BrushUse::Stamp;

// Offsets run by rising x, then by rising y. An even size reaches one further to the negative side
// in the straight and square shapes: shape 3 at size 4 covers -2 to 1. At size 0 the round shape 1
// covers nothing, while the other shapes tried keep the single offset (0, 0). Shapes 0 and 8 lie
// outside the range 1 to 7 and give an empty list.
INSTANTIATE_TEST_SUITE_P(
    Shapes, BrushFootprintTest,
    ::testing::Values(FootprintCase{1, 0, Stroke, {}}, FootprintCase{1, 1, Stroke, {{0, 0}}},
                      FootprintCase{1, 2, Stroke, {{-1, 0}, {0, 0}, {1, 0}}},
                      FootprintCase{1, 3, Stroke, {{-1, 0}, {0, -1}, {0, 0}, {0, 1}, {1, 0}}},
                      FootprintCase{1, 3, Stamp, {{-1, 0}, {0, -1}, {0, 0}, {0, 1}, {1, 0}}},
                      FootprintCase{1,
                                    4,
                                    Stroke,
                                    {{-2, 0},
                                     {-1, -1},
                                     {-1, 0},
                                     {-1, 1},
                                     {0, -1},
                                     {0, 0},
                                     {0, 1},
                                     {1, -1},
                                     {1, 0},
                                     {1, 1},
                                     {2, 0}}},
                      FootprintCase{2, 0, Stroke, {{0, 0}}},
                      FootprintCase{2, 3, Stroke, {{0, -1}, {0, 0}, {0, 1}}},
                      FootprintCase{3, 4, Stroke, {{-2, 0}, {-1, 0}, {0, 0}, {1, 0}}},
                      FootprintCase{4, 3, Stroke, {{-1, 1}, {0, 0}, {1, -1}}},
                      FootprintCase{5, 3, Stroke, {{-1, -1}, {0, 0}, {1, 1}}},
                      FootprintCase{5, 0, Stamp, {{0, 0}}},
                      FootprintCase{6, 2, Stroke, {{-1, -1}, {-1, 0}, {0, -1}, {0, 0}}},
                      FootprintCase{6, 0, Stroke, {{0, 0}}},
                      FootprintCase{7, 2, Stroke, {{-1, 0}, {0, -1}, {0, 0}, {0, 1}, {1, 0}}},
                      FootprintCase{7, 0, Stamp, {{0, 0}}}, FootprintCase{0, 5, Stroke, {}},
                      FootprintCase{8, 5, Stamp, {}}));

// Stamps use the slightly larger threshold: at size 13 it takes in (0, +-6), a stroke not.
TEST(BrushFootprint, RoundStampsReachFurtherThanStrokes) {
    std::vector<BrushOffset> stroke, stamp;
    BuildBrushFootprint(1, 13, BrushUse::Stroke, stroke);
    BuildBrushFootprint(1, 13, BrushUse::Stamp, stamp);
    // The two extra offsets are (0, -6) and (0, 6); the counts below make sure that the difference
    // comes from there and not from some other pair.
    EXPECT_EQ(stroke.size() + 2, stamp.size());
    EXPECT_EQ(std::count(stroke.begin(), stroke.end(), BrushOffset{0, 6}), 0);
    EXPECT_EQ(std::count(stamp.begin(), stamp.end(), BrushOffset{0, 6}), 1);
}

// The arguments are shape, size and the pixels drawn per offset; the budget is one screen, 640 x
// 350 = 224,000 pixels. For the square shape 473 x 473 = 223,729 still fits and 474 x 474 =
// 224,676 does not, which gives 472. For a line shape 224,000 / 700 = 320. The result never drops
// to 0 for a positive size, however long the line, and a negative size is cut by its magnitude and
// keeps its sign.
TEST(BrushFootprint, SizesAreLimitedToAScreenOfPixelsPerEvent) {
    EXPECT_EQ(LimitBrushSize(6, 30, 100), 30);     // an ordinary brush is untouched
    EXPECT_EQ(LimitBrushSize(6, 30000, 1), 472);   // (472 + 1)^2 offsets fit a screen
    EXPECT_EQ(LimitBrushSize(2, 30000, 700), 320); // one line of 700 pixels per offset
    EXPECT_EQ(LimitBrushSize(1, 5, 1'000'000), 1); // one very long line still draws
    EXPECT_EQ(LimitBrushSize(2, 30000, 1), 640);   // never wider than the screen
    EXPECT_EQ(LimitBrushSize(6, -30000, 1), -640); // negative sizes cover one offset
}

} // namespace
} // namespace garmentia
