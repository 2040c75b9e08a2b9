#include "clothing/WornLists.h"
#include "shell/GameState.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace garmentia {
namespace {

using Rows = std::vector<std::pair<int, int>>;

Rows InUse(const WornList& list) {
    Rows rows;
    for (int row = 1; row <= list.Count; ++row)
        rows.emplace_back(list.Rows[static_cast<std::size_t>(row)][0],
                          list.Rows[static_cast<std::size_t>(row)][1]);
    return rows;
}

WornList ListOf(const Rows& rows) {
    WornList list;
    for (const auto& [kind, item] : rows)
        list.Rows[static_cast<std::size_t>(++list.Count)] = {kind, item};
    return list;
}

TEST(AddWorn, AppendsANewKindWithItsItemLeftForTheGetStep) {
    GameState state;
    WornList list = ListOf({{3, 4}});
    int added = -1, already = -1;
    AddWorn(state, 2, added, list.Count, list, already);
    EXPECT_EQ(added, 2);
    EXPECT_EQ(already, 0);
    EXPECT_EQ(InUse(list), (Rows{{3, 4}, {2, 0}}));
    EXPECT_TRUE(state.MessageText.empty());
}

TEST(AddWorn, AKindWornAlreadyIsRefused) {
    GameState state;
    WornList list = ListOf({{3, 4}, {2, 1}});
    int added = -1, already = -1;
    AddWorn(state, 2, added, list.Count, list, already);
    EXPECT_EQ(added, 0);
    EXPECT_EQ(already, 1);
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
        int removed = -1, failed = -1;
        RemoveWorn(state, c.Kind, removed, list.Count, list, failed);
        EXPECT_EQ(InUse(list), c.After) << c.Kind;
        EXPECT_EQ(removed, c.Kind);
        EXPECT_EQ(failed, 0);
        EXPECT_EQ(list.Rows[3], (std::array<int, 2>{0, 0})) << "the emptied row moved to the end";
    }
}

TEST(RemoveWorn, AKindNotWornFailsWithAMessage) {
    GameState state;
    WornList list = ListOf({{1, 9}});
    int removed = -1, failed = -1;
    RemoveWorn(state, 4, removed, list.Count, list, failed);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(removed, 0);
    EXPECT_EQ(InUse(list), (Rows{{1, 9}}));
    EXPECT_EQ(state.MessageText, NotWearingMessage);
    WornList empty;
    RemoveWorn(state, 4, removed, empty.Count, empty, failed);
    EXPECT_EQ(empty.Count, 0);
}

TEST(RemoveWorn, TheKindMayBeTheVariableThatReceivesTheResult) {
    GameState state;
    WornList list = ListOf({{8, 2}, {9, 3}});
    state.ActiveKind = 8;
    RemoveWorn(state, state.ActiveKind, state.ActiveKind, list.Count, list, state.StatusFlag);
    EXPECT_EQ(state.ActiveKind, 8);
    EXPECT_EQ(InUse(list), (Rows{{9, 3}}));
}

} // namespace
} // namespace garmentia
