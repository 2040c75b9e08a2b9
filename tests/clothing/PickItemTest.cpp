/*
 * Checks how PickItem turns a click into an item number. The tests mark drawing slots as filled,
 * paint one screen point, let PickItem judge it, and compare the item and the Decided value. A
 * colour may name an item, name none, or leave the choice to a random draw among the filled slots.
 * For kind 8, the hats, the choice also depends on FigureX: 158 goes with hats 0 to 4 and 210 with
 * hats 5 to 9. Random results are repeated and held to a range or a count.
 */
#include "clothing/PickItem.h"

#include <gtest/gtest.h>

#include "support/DrawingRig.h"

namespace garmentia {
namespace {

class PickItemTest : public DrawingRig {
  protected:
    void SetUp() override {
        DrawingRig::SetUp();
        state.FigureX = 158;
    }
    // A slot counts as filled once its first pair holds a count, here 5. No pairs follow, so such
    // a slot is enough for picking but holds nothing to draw.
    void Fill(int slot) { state.DrawingStore[static_cast<std::size_t>(slot)][0] = {5, 0}; }
    void FillAll() {
        for (int slot = 0; slot < DrawingSlots; ++slot)
            Fill(slot);
    }
    std::pair<int, int> PickOn(int attribute) {
        services.Screen.SetPoint({40, 80}, attribute);
        const ItemPick pick = PickItem(state, services, 40, 80);
        return {pick.Item, pick.Decided};
    }
};

TEST_F(PickItemTest, TheColourUnderThePointerTellsTheItem) {
    FillAll();
    struct Case {
        int Attribute, Item, Decided;
    };
    // Colours 10, 12, 11 and 13 stand for items 0, 5, 8 and 9 and the others for their own number,
    // so items 5 and 8 have two colours each. 14 and 15 stay undecided even with every slot
    // filled.
    for (const Case c : {Case{10, 0, 0},
                         {1, 1, 0},
                         {2, 2, 0},
                         {3, 3, 0},
                         {4, 4, 0},
                         {12, 5, 0},
                         {6, 6, 0},
                         {7, 7, 0},
                         {11, 8, 0},
                         {13, 9, 0},
                         {5, 5, 0},
                         {8, 8, 0},
                         {14, 14, NotDecided},
                         {15, 15, NotDecided}}) {
        const auto [item, decided] = PickOn(c.Attribute);
        EXPECT_EQ(item, c.Item) << c.Attribute;
        EXPECT_EQ(decided, c.Decided) << c.Attribute;
    }
}

TEST_F(PickItemTest, AColourWhoseSlotIsEmptyIsNotDecided) {
    Fill(2);
    EXPECT_EQ(PickOn(3), std::make_pair(3, NotDecided));
    EXPECT_EQ(PickOn(2), std::make_pair(2, 0));
}

TEST_F(PickItemTest, TheBackgroundAndOutlinesDrawAFilledSlotAtRandom) {
    Fill(6);
    for (const int attribute : {0, 9}) {
        int hits = 0;
        for (int pick = 0; pick < 50; ++pick) {
            const auto [item, decided] = PickOn(attribute);
            EXPECT_EQ(decided, 0);
            EXPECT_TRUE(item == 6 || item == 1) << item; // found, or ten misses fall back
            hits += item == 6 ? 1 : 0;
        }
        // All ten draws miss the one filled slot with a chance of 0.9 to the tenth, about 0.35, so
        // some 32 of the 50 picks find it; 20 leaves room for bad luck.
        EXPECT_GT(hits, 20) << "ten draws find one slot in ten two times in three";
    }
}

TEST_F(PickItemTest, WithNothingStoredTheFallbackIsItemOneOrTheBFiguresFirstHat) {
    EXPECT_EQ(PickOn(0), std::make_pair(1, 0));
    state.ActiveKind = 8;
    EXPECT_EQ(PickOn(0), std::make_pair(1, 0));
    state.FigureX = 210;
    EXPECT_EQ(PickOn(0), std::make_pair(5, 0));
}

TEST_F(PickItemTest, HatsAreDrawnOnlyFromTheSidesHalf) {
    state.ActiveKind = 8;
    Fill(7);
    // Slot 7 is the only filled one, so no draw succeeds for this figure and the fallback, item 1,
    // comes back each time.
    for (int pick = 0; pick < 20; ++pick)
        EXPECT_EQ(PickOn(0).first, 1) << "hat 7 hangs on the B half";
    state.FigureX = 210;
    // Slot 7 is still filled, so a pick here may give 7 or the fallback 5.
    Fill(2);
    for (int pick = 0; pick < 20; ++pick)
        EXPECT_NE(PickOn(0).first, 2) << "hat 2 hangs on the G half";
    state.ActiveKind = 2; // jackets: any filled slot will do
    int twos = 0;
    for (int pick = 0; pick < 50; ++pick)
        twos += PickOn(0).first == 2 ? 1 : 0;
    EXPECT_GT(twos, 10);
}

// The label's colour (7) and the wood's (6) lie on the G half too; they must not give the G
// figure a B figure's hat, which is drawn over the B figure's side of the stage.
TEST_F(PickItemTest, AColourNamingAHatOfTheOtherHalfDrawsOneOfThisHalf) {
    FillAll();
    state.ActiveKind = 8;
    constexpr int Drawn = -1; // a hat of the figure's own half, at random
    struct Case {
        int FigureX, Attribute, Item;
    };
    for (const Case c : {Case{158, 7, Drawn},
                         {158, 6, Drawn},
                         {158, 12, Drawn},
                         {158, 3, 3},
                         {158, 10, 0},
                         {158, 14, 14},
                         {210, 3, Drawn},
                         {210, 10, Drawn},
                         {210, 7, 7},
                         {210, 13, 9}}) {
        state.FigureX = c.FigureX;
        for (int pick = 0; pick < 20; ++pick) {
            const auto [item, decided] = PickOn(c.Attribute);
            if (c.Item != Drawn) {
                EXPECT_EQ(item, c.Item) << c.Attribute << " at " << c.FigureX;
                continue;
            }
            EXPECT_EQ(decided, 0);
            // One comparison covers both halves: at 158 the hat must be 4 or lower, at 210 it must
            // be above 4.
            EXPECT_EQ(item <= 4, c.FigureX == 158) << c.Attribute << " gave hat " << item;
        }
    }
    state.ActiveKind = 2; // jackets: the label is item 7 on either side
    EXPECT_EQ(PickOn(7), std::make_pair(7, 0));
}

} // namespace
} // namespace garmentia
