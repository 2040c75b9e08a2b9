#include "closet/CompartmentItems.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/DressingRig.h"

namespace garmentia {
namespace {

TEST(NextItemColour, StepsThroughTheCycleAndSendsStrangersToTheStart) {
    struct Case {
        int Colour, Next;
    };
    for (const Case c : {Case{10, 1},
                         {1, 2},
                         {2, 3},
                         {3, 4},
                         {4, 12},
                         {12, 6},
                         {6, 7},
                         {7, 11},
                         {11, 13},
                         {13, 10},
                         {0, 10},
                         {5, 10},
                         {8, 10},
                         {9, 10},
                         {14, 10},
                         {15, 10},
                         {-1, 10},
                         {99, 10}}) {
        int colour = c.Colour;
        NextItemColour(colour);
        EXPECT_EQ(colour, c.Next) << c.Colour;
    }
}

// The point each item's fill started from, item index 0-9 in order.
std::vector<Point> ItemSeeds(int compartment) {
    std::vector<Point> seeds;
    const bool left = compartment <= 7;
    switch (compartment) {
    case 1:
    case 8:
        for (int i = 0; i < 10; ++i)
            seeds.push_back({(left ? 20 : 540) + 9 * i, 30});
        break;
    case 6:
    case 13:
        for (const int y : {291, 300})
            for (int j = 0; j < 5; ++j)
                seeds.push_back({(left ? 20 : 540) + 8 * j, y});
        break;
    case 7:
    case 14:
        for (const int y : {287, 296})
            for (int j = 0; j < 5; ++j)
                seeds.push_back({(left ? 64 : 583) + 8 * j + 2, y + 2});
        break;
    default: {
        const int rows[] = {0, 0, 8, 15, 22, 29};
        const int row = rows[left ? compartment : compartment - 7];
        for (int i = 0; i < 10; ++i)
            seeds.push_back({(left ? 16 : 536) + 9 * i + 3, 8 * row + 7});
    }
    }
    return seeds;
}

using CompartmentItems = DressingRig;

TEST_F(CompartmentItems, EveryCompartmentOpensOnItsTenItemsInTheirColours) {
    for (int compartment = 1; compartment <= KindCount; ++compartment) {
        SCOPED_TRACE(compartment);
        state.Drawing.Colour = 3; // whatever the last drawing left
        OpenCompartment(compartment);
        const std::vector<Point> seeds = ItemSeeds(compartment);
        for (std::size_t i = 0; i < seeds.size(); ++i)
            EXPECT_EQ(At(seeds[i].X, seeds[i].Y), ItemColours[i]) << "item " << i;
        EXPECT_EQ(state.Drawing.Colour, 10);
        Command("C", seeds[0].X, seeds[0].Y);
        ASSERT_EQ(state.OpenCompartment, 0);
    }
}

TEST_F(CompartmentItems, HangingGarmentsAreOutlinedBoxesOnHooks) {
    OpenCompartment(9); // coats: row 8, from x 536
    for (int i = 0; i < 10; ++i) {
        const int x = 536 + 9 * i;
        EXPECT_EQ(At(x, 68), 9) << i;     // top-left corner of the box
        EXPECT_EQ(At(x + 7, 95), 9) << i; // bottom-right corner
        EXPECT_EQ(At(x + 6, 66), 7) << i; // the hook's far side, level with its centre
        EXPECT_EQ(At(x + 3, 64), 7) << i; // the arc's top, which a flat dash lacks
        EXPECT_EQ(At(x, 66), 0) << i;     // the hook is open on the left
    }
    EXPECT_EQ(At(535, 80), 0); // between the interior's edge and the first garment
}

TEST_F(CompartmentItems, RolledItemsOverlapTheirLeftNeighbour) {
    OpenCompartment(13); // socks
    // Ball 1 (centre 548) is drawn over ball 0 (centre 540): its rim cuts into ball 0 and
    // its colour covers ball 0's right edge.
    EXPECT_EQ(At(540, 291), 10);
    EXPECT_EQ(At(543, 291), 9);
    EXPECT_EQ(At(545, 291), 1);
}

TEST_F(CompartmentItems, ShoeBoxesShareTheirEdges) {
    OpenCompartment(7);
    for (int j = 0; j <= 5; ++j)
        EXPECT_EQ(At(64 + 8 * j, 290), 9) << j;
    EXPECT_EQ(At(70, 296), 9); // the rows share an edge too
}

} // namespace
} // namespace garmentia
