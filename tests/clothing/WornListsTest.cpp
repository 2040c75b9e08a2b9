/*
 * Checks adding a kind of clothing to a figure's worn list and taking one off. Each test builds a
 * list with ListOf, makes a change and reads the rows back with InUse. The returned change carries
 * the kind on success; a refusal gives kind 0, Refused 1 and a message in the state.
 */
#include "clothing/WornLists.h"
#include "shell/GameState.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace garmentia {
namespace {

using Rows = std::vector<std::pair<int, int>>;

// Reads rows 1 to Count; row 0 is not part of the list, and rows past Count are ignored.
Rows InUse(const WornList& list) {
    Rows rows;
    for (int row = 1; row <= list.Count; ++row)
        rows.emplace_back(list.Rows[static_cast<std::size_t>(row)][0],
                          list.Rows[static_cast<std::size_t>(row)][1]);
    return rows;
}

// Count is raised before it is used as the index, so the first pair lands in row 1.
WornList ListOf(const Rows& rows) {
    WornList list;
    for (const auto& [kind, item] : rows)
        list.Rows[static_cast<std::size_t>(++list.Count)] = {kind, item};
    return list;
}

TEST(AddWorn, AppendsANewKindWithItsItemLeftForTheGetStep) {
    GameState state;
    WornList list = ListOf({{3, 4}});
    const WornChange change = AddWorn(state, list, 2);
    EXPECT_EQ(change.Kind, 2);
    EXPECT_EQ(change.Refused, 0);
    EXPECT_EQ(InUse(list), (Rows{{3, 4}, {2, 0}}));
    EXPECT_TRUE(state.MessageText.empty());
}

// The kind alone decides: the new request is refused whatever item the worn row holds, and that
// row keeps its item 1.
TEST(AddWorn, AKindWornAlreadyIsRefused) {
    GameState state;
    WornList list = ListOf({{3, 4}, {2, 1}});
    const WornChange change = AddWorn(state, list, 2);
    EXPECT_EQ(change.Kind, 0);
    EXPECT_EQ(change.Refused, 1);
    EXPECT_EQ(InUse(list), (Rows{{3, 4}, {2, 1}}));
    EXPECT_EQ(state.MessageText, AlreadyWearingMessage);
}

TEST(RemoveWorn, ClosesTheGapKeepingTheOrder) {
    struct Case {
        int Kind;
        Rows After;
    };
    for (const Case& c :
         {Case{1, {{3, 4}, {2, 1}}}, Case{3, {{1, 9}, {2, 1}}}, Case{2, {{1, 9}, {3, 4}}}}) {
        GameState state;
        WornList list = ListOf({{1, 9}, {3, 4}, {2, 1}});
        const WornChange change = RemoveWorn(state, list, c.Kind);
        EXPECT_EQ(InUse(list), c.After) << c.Kind;
        EXPECT_EQ(change.Kind, c.Kind);
        EXPECT_EQ(change.Refused, 0);
        // InUse stops at Count, now 2, so the cleared third row has to be checked directly.
        EXPECT_EQ(list.Rows[3], (std::array<int, 2>{0, 0})) << "the emptied row moved to the end";
    }
}

TEST(RemoveWorn, AKindNotWornFailsWithAMessage) {
    GameState state;
    WornList list = ListOf({{1, 9}});
    const WornChange change = RemoveWorn(state, list, 4);
    EXPECT_EQ(change.Refused, 1);
    EXPECT_EQ(change.Kind, 0);
    EXPECT_EQ(InUse(list), (Rows{{1, 9}}));
    EXPECT_EQ(state.MessageText, NotWearingMessage);
    // With no rows at all the removal is refused too, and Count does not drop below 0.
    WornList empty;
    EXPECT_EQ(RemoveWorn(state, empty, 4).Refused, 1);
    EXPECT_EQ(empty.Count, 0);
}

// Kind 11 is not among the ten worn, so this is no duplicate. Kind 0 together with Refused 0 is
// how a caller can tell a full list from a refusal.
TEST(AddWorn, AFullListChangesNothingAndRefusesNothing) {
    GameState state;
    WornList list =
        ListOf({{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}, {10, 0}});
    const WornChange change = AddWorn(state, list, 11);
    EXPECT_EQ(change.Kind, 0);
    EXPECT_EQ(change.Refused, 0);
    EXPECT_EQ(list.Count, 10);
}

} // namespace
} // namespace garmentia
