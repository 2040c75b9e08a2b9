#include "clothing/GetAndPut.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "closet/CompartmentItems.h"
#include "clothing/WornLists.h"
#include "drawing/DrawStoredItem.h"
#include "drawing/files/LoadItemDrawing.h"
#include "support/DressingRig.h"
#include "support/PauseDrawings.h"
#include "support/ScreenText.h"

namespace garmentia {
namespace {

using Rows = std::vector<std::pair<int, int>>;

class GetAndPut : public DressingRig {
  protected:
    // Where item i of a hanging compartment is filled, by the label row and first x.
    static Point Hanger(int row, int firstX, int item) {
        // Hangers are 9 pixels apart. Jacket 2 gives x 16 + 18 + 3 = 37 and y 64 + 7 = 71, the
        // last line of the text row below the label.
        return {firstX + 9 * item + 3, 8 * row + 7};
    }
    static Point Jacket(int item) { return Hanger(8, 16, item); }
    static Point Blouse(int item) { return Hanger(15, 16, item); }
    static Point Skirt(int item) { return Hanger(22, 16, item); }
    // The G and B halves meet between these points: item 4 is at x 576, within G's limit of 580,
    // and item 5 at x 585 belongs to B.
    static Point Hat(int item) { return {540 + 9 * item, 30}; }

    // Opens the compartment, gets the item with "G" at its colour, closes it again.
    void Wear(int compartment, Point item) {
        // Closing at the item's own point works because it lies within the compartment's front. It
        // also has to be closed, or the next Wear could not open another one.
        OpenCompartment(compartment);
        Command("G", item.X, item.Y);
        Command("C", item.X, item.Y);
    }

    // G figure 3 in a skirt, a blouse and a jacket, the skirts open again to put one away.
    void DressInThreeWithSkirtsOpen() {
        TakeDown(true, 3);
        Wear(4, Skirt(1));
        Wear(3, Blouse(4));
        Wear(2, Jacket(7));
        ASSERT_EQ(InUse(state.GWorn), (Rows{{4, 1}, {3, 4}, {2, 7}}));
        OpenCompartment(4);
    }

    static Rows InUse(const WornList& list) {
        Rows rows;
        // Rows are counted from 1 and Count is the last one in use, so a list with two garments
        // has them in rows 1 and 2.
        for (int row = 1; row <= list.Count; ++row)
            rows.emplace_back(list.Rows[static_cast<std::size_t>(row)][0],
                              list.Rows[static_cast<std::size_t>(row)][1]);
        return rows;
    }

    // The bare figure with garments drawn straight from their drawing files, in this order.
    std::vector<std::uint8_t> DressedByHand(bool gSide, const Rows& garments) {
        services.Screen.PutImage(gSide ? GStageTopLeft : BStageTopLeft,
                                 gSide ? state.GStageImage : state.BStageImage, RasterOp::Pset);
        state.FigureX = gSide ? GFigureX : BFigureX;
        for (auto [kind, item] : garments) {
            EXPECT_EQ(LoadItemDrawing(state, services, kind, item, TitleText), 0);
            state.ActiveKind = kind;
            state.ActiveItem = item;
            DrawStoredItem(state, services, state.ActiveKind, state.ActiveItem);
        }
        return StageRegion(gSide);
    }
};

// The player points at the third hanger of the open jackets and clicks the right button;
// the main loop has made that "G".
TEST_F(GetAndPut, AJacketOnTheGFigureFromTheThirdHanger) {
    TakeDown(true, 1);
    const auto bare = StageRegion(true);
    OpenCompartment(2);
    const Point third = Jacket(2);
    // The colour under the pointer decides which item is taken, so the pixel must really show
    // colour 2 before the click can be expected to give item 2.
    ASSERT_EQ(At(third.X, third.Y), 2);
    RightClickAs("G", third.X, third.Y);
    EXPECT_EQ(state.PointedCompartment, 2);
    EXPECT_EQ(state.FigureX, 158);
    EXPECT_EQ(InUse(state.GWorn), (Rows{{2, 2}}));
    EXPECT_EQ(state.ActiveKind, 2);
    EXPECT_EQ(state.ActiveItem, 2);
    EXPECT_TRUE(state.MessageText.empty());
    const auto dressed = StageRegion(true);
    EXPECT_NE(dressed, bare);
    EXPECT_EQ(DressedByHand(true, {{2, 2}}), dressed);
    EXPECT_EQ(state.OpenCompartment, 2) << "the compartment stays open";
    // The jacket taken still hangs in the closet: getting one does not remove its colour from the
    // row.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(At(Jacket(i).X, Jacket(i).Y), ItemColours[static_cast<std::size_t>(i)]) << i;
}

TEST_F(GetAndPut, GetThenPutAwayLeavesTheBareFigure) {
    TakeDown(false, 2);
    const auto bare = StageRegion(false);
    OpenCompartment(10); // shirts
    const Point shirt = Hanger(15, 536, 6);
    Command("G", shirt.X, shirt.Y);
    ASSERT_EQ(InUse(state.BWorn), (Rows{{10, 6}}));
    ASSERT_NE(StageRegion(false), bare);
    const int visibleBefore = state.VisiblePage;
    Command("P", shirt.X, shirt.Y);
    EXPECT_EQ(state.BWorn.Count, 0);
    EXPECT_EQ(StageRegion(false), bare);
    EXPECT_NE(state.VisiblePage, visibleBefore) << "built on the other page and shown";
    EXPECT_EQ(services.Screen.VisiblePage(), state.VisiblePage);
    EXPECT_EQ(services.Screen.ActivePage(), state.VisiblePage);
    // The wait notice must be gone after the page change, with the command line back in row 43.
    EXPECT_EQ(state.WaitNoticeShown, 0);
    EXPECT_EQ(ReadTextRow(services.Screen, 43, 5, 9), "[ <C>");
    for (int i = 0; i < 10; ++i) // the open compartment came along with the page copy
        EXPECT_EQ(At(Hanger(15, 536, i).X, Hanger(15, 536, i).Y),
                  ItemColours[static_cast<std::size_t>(i)]);
}

TEST_F(GetAndPut, PuttingAwayTheFirstOfThreeRedrawsTheOthersInOrder) {
    DressInThreeWithSkirtsOpen();
    Command("P", 50, 190);
    EXPECT_EQ(InUse(state.GWorn), (Rows{{3, 4}, {2, 7}}));
    const auto redrawn = StageRegion(true);
    const auto wrongOrder = DressedByHand(true, {{2, 7}, {3, 4}});
    EXPECT_NE(redrawn, wrongOrder) << "the two overlap, so the order shows";
    EXPECT_EQ(DressedByHand(true, {{3, 4}, {2, 7}}), redrawn);
}

// The garments a put-away draws again pause five seconds in all, not five each.
TEST_F(GetAndPut, PuttingAwayRedrawsGarmentsOfPausesInFiveSecondsInAll) {
    for (const char* file : {"SKIRTS.DWG", "BLOUSE.DWG", "JACKET.DWG"})
        files.Files[file] = PausesOnlyItemFile();
    DressInThreeWithSkirtsOpen();
    const double before = backend.ClockSeconds;
    Command("P", 50, 190);
    EXPECT_EQ(InUse(state.GWorn), (Rows{{3, 4}, {2, 7}}));
    EXPECT_GE(backend.ClockSeconds - before, 4.9) << "the pauses are still made";
    EXPECT_LT(backend.ClockSeconds - before, 7.0) << "not five seconds for each garment";
}

TEST_F(GetAndPut, RefusalsLeaveListsAndFigureAlone) {
    TakeDown(true, 1);
    OpenCompartment(2);
    Command("G", Jacket(2).X, Jacket(2).Y);
    const auto dressed = StageRegion(true);
    struct Case {
        const char* Name;
        std::string Letter;
        Point At;
        std::string Message;
    };
    for (const Case& c : {
             Case{"a second jacket", "G", Jacket(5), AlreadyWearingMessage},
             Case{"a closed compartment", "G", Blouse(1), ""},
             Case{"put away a closed compartment", "P", Blouse(1), ""},
         }) {
        SCOPED_TRACE(c.Name);
        state.MessageText.clear();
        Command(c.Letter, c.At.X, c.At.Y);
        EXPECT_EQ(state.MessageText, c.Message);
        EXPECT_EQ(InUse(state.GWorn), (Rows{{2, 2}}));
        EXPECT_EQ(state.BWorn.Count, 0);
        EXPECT_EQ(StageRegion(true), dressed);
    }
    // Putting away goes by the kind of garment, not the item pointed at: jacket 0 is under the
    // pointer, yet the worn jacket 2 comes off. The second "P" then finds no jacket and gives the
    // message.
    Command("P", Jacket(0).X, Jacket(0).Y);
    state.MessageText.clear();
    Command("P", Jacket(0).X, Jacket(0).Y);
    EXPECT_EQ(state.MessageText, NotWearingMessage);
    // With the jackets still open the shirts would be refused, and the check for a missing figure
    // would not be reached.
    Command("C", Jacket(0).X, Jacket(0).Y);
    OpenCompartment(10); // shirts, with no B figure on the stage
    state.MessageText.clear();
    Command("G", Hanger(15, 536, 1).X, Hanger(15, 536, 1).Y);
    EXPECT_EQ(state.BWorn.Count, 0);
    EXPECT_TRUE(state.MessageText.empty());
}

TEST_F(GetAndPut, ADrawingThatDoesNotLoadIsTakenOffTheListAgain) {
    TakeDown(true, 1);
    const auto bare = StageRegion(true);
    files.Files.erase("BLOUSE.DWG");
    OpenCompartment(3);
    Command("G", Blouse(3).X, Blouse(3).Y);
    EXPECT_EQ(state.MessageText, PleaseChooseAnotherMessage);
    EXPECT_EQ(state.GWorn.Count, 0);
    // The row itself must be cleared as well as the count, so that no trace of the failed blouse
    // stays in the list.
    EXPECT_EQ(state.GWorn.Rows[1][0], 0);
    EXPECT_EQ(state.ActiveKind, 0);
    EXPECT_EQ(StageRegion(true), bare);
    // The label's letters (attribute 7) stand for item 7, which loads when the file is back.
    state.MessageText.clear();
    LoadDataFolder();
    // An x of -1 means no lit pixel has been found yet; it ends both loops at the first hit and
    // lets the assertion below catch a label that was not printed.
    Point letter{-1, -1}; // a lit pixel of the "B" of "BLOUSES", row 15 from column 5
    for (int y = 112; y < 120 && letter.X < 0; ++y)
        for (int x = 32; x < 40 && letter.X < 0; ++x)
            if (At(x, y) == 7) letter = {x, y};
    ASSERT_GE(letter.X, 0);
    Command("G", letter.X, letter.Y);
    EXPECT_EQ(InUse(state.GWorn), (Rows{{3, 7}}));
}

TEST_F(GetAndPut, TheHatsServeGUpToX580AndBFrom581) {
    TakeDown(true, 2);
    TakeDown(false, 2);
    OpenCompartment(8);
    Command("G", Hat(4).X, Hat(4).Y);
    ASSERT_EQ(Hat(4).X, 576);
    EXPECT_EQ(InUse(state.GWorn), (Rows{{8, 4}}));
    // The compartment stays open between the two commands, so the pointer's x alone decides which
    // figure gets the hat.
    Command("G", Hat(5).X, Hat(5).Y);
    EXPECT_EQ(InUse(state.BWorn), (Rows{{8, 5}}));
    // On the background the draw keeps to the side's half.
    Command("P", 580, 30);
    EXPECT_EQ(state.GWorn.Count, 0);
    Command("G", 580, 14);
    ASSERT_EQ(state.GWorn.Count, 1);
    // The point at y 14 is not on a hat's colour, so the exact item is not fixed in advance, only
    // its half: up to 4 for G and from 5 for B.
    EXPECT_LE(state.GWorn.Rows[1][1], 4);
    Command("P", 581, 30);
    Command("G", 581, 14);
    ASSERT_EQ(state.BWorn.Count, 1);
    EXPECT_GE(state.BWorn.Rows[1][1], 5);
}

} // namespace
} // namespace garmentia
