#include "library/BarWords.h"

#include <gtest/gtest.h>

#include "common/SharedState.h"

namespace garmentia {
namespace {

// The closet's bar from column 5: "[ <C>lose  <O>pen doors     <G>et out ..." The word's
// cells answer, with the single blanks inside it; the gaps and the brackets do not.
TEST(BarWordsTest, EachWordAnswersOverItsOwnCellsOnly) {
    const struct {
        int X;
        char Letter;
    } cases[] = {
        {32, '\0'},  {47, '\0'}, {48, 'C'},   {103, 'C'},  {104, '\0'}, // "[", "<C>lose"
        {120, 'O'},  {168, 'O'}, {215, 'O'},  {216, '\0'},              // "<O>pen doors"
        {256, 'G'},  {431, 'P'}, {472, 'A'},  {583, 'A'},  {584, '\0'}, // ... "Be an <A>rtist"
        {592, '\0'}, {0, '\0'},  {639, '\0'},                           // "]", off the bar
    };
    for (const auto& c : cases)
        EXPECT_EQ(BarWordAt(CommandBar, CommandBarColumn, c.X), c.Letter) << "x " << c.X;
    const BarColumns artist = BarWordColumns(CommandBar, CommandBarColumn, 'A');
    EXPECT_EQ(artist.First, 60);
    EXPECT_EQ(artist.Last, 73);
    EXPECT_EQ(BarWordColumns(CommandBar, CommandBarColumn, 'Z').First, 0);
}

TEST(BarWordsTest, OnlyAPointerAtItsLowestLiesOverTheBar) {
    EXPECT_FALSE(PointerOverBar(311));
    EXPECT_TRUE(PointerOverBar(312));
    EXPECT_TRUE(PointerOverBar(320));
}

} // namespace
} // namespace garmentia
