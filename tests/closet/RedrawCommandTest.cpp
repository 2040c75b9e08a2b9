/*
 * Builds the room from the closet data file, dresses both figures, damages the picture and then
 * runs the redraw command. Pixel regions saved before the damage are the yardstick for the picture
 * afterwards, on both pages. A second case watches the screen through the backend's poll hook,
 * since the wait notice is gone by the time the command returns.
 */
#include <gtest/gtest.h>

#include "closet/ClosetCommands.h"
#include "closet/ClosetData.h"
#include "closet/DrawCloset.h"
#include "common/ErrorTrap.h"
#include "support/DressingRig.h"
#include "support/ScreenText.h"

namespace garmentia {
namespace {

class RedrawCommand : public DressingRig {
  protected:
    // The room as the start-up leaves it: the shipped closet, both pages equal.
    void SetUp() override {
        DressingRig::SetUp();
        ASSERT_TRUE(ReadClosetData(state, services));
        ASSERT_EQ(state.ErrorCode, 0);
        DrawCloset(state, services);
        // Must come after DrawCloset and before any figure is taken down, so that the image holds
        // the closet's background with nobody on it.
        services.Screen.GetImage(GStageTopLeft, StageBottomRight(GStageTopLeft),
                                 state.EmptyStageImage);
        services.Screen.CopyPage(0, 1);
    }
    // Pixel rows 0 to 327, which are text rows 1 to 41; the prompt bar on row 43 is left out.
    std::vector<std::uint8_t> AboveTheTextRows(int page) const {
        return Region({0, 0}, {639, 8 * 41 - 1}, page);
    }
    void Wear(int compartment, Point item) {
        OpenCompartment(compartment);
        Command("G", item.X, item.Y);
        Command("C", item.X, item.Y);
    }
};

TEST_F(RedrawCommand, BringsBackTheClosedClosetAndTheDressedFiguresInOrder) {
    TakeDown(true, 1);
    TakeDown(false, 3);
    // Item 2 of that row: x = 16 + 18 + 3 = 37 and y = 120 + 7 = 127.
    Wear(3, {16 + 9 * 2 + 3, 8 * 15 + 7});   // a blouse
    Wear(2, {16 + 9 * 6 + 3, 8 * 8 + 7});    // a jacket over it
    Wear(10, {536 + 9 * 4 + 3, 8 * 15 + 7}); // a shirt
    Wear(12, {536 + 9 * 1 + 3, 8 * 29 + 7}); // pants
    // Saved before the garment from compartment 1 goes on. That one is put away again, so the
    // redraw has to give this picture and two garments a side.
    const auto dressedG = StageRegion(true), dressedB = StageRegion(false);
    // A put-away leaves the game drawing on page 1; then paint over everything.
    Wear(1, {20 + 9 * 3, 30});
    OpenCompartment(1);
    Command("P", 20, 30);
    ASSERT_EQ(state.VisiblePage, 1);
    Command("C", 20, 30);
    // Left open on purpose, so the redraw has an open compartment's number and name to reset.
    OpenCompartment(9);
    services.Screen.FilledBox({0, 0}, {639, 120}, 11);
    services.Screen.FilledBox({200, 150}, {420, 250}, 4);
    RunRedrawCommand(state, services);
    EXPECT_EQ(state.OpenCompartment, 0);
    EXPECT_EQ(state.OpenCompartmentName, "");
    EXPECT_EQ(state.VisiblePage, 1);
    EXPECT_EQ(state.WorkPage, 0);
    EXPECT_EQ(services.Screen.VisiblePage(), 1);
    EXPECT_EQ(services.Screen.ActivePage(), 1);
    EXPECT_EQ(StageRegion(true, 1), dressedG);
    EXPECT_EQ(StageRegion(false, 1), dressedB);
    EXPECT_EQ(AboveTheTextRows(0), AboveTheTextRows(1)) << "both pages equal afterwards";
    EXPECT_EQ(state.WaitNoticeShown, 0);
    EXPECT_EQ(ReadTextRow(services.Screen, 43, 5, 27), "[ <C>lose  <O>pen doors");
    EXPECT_EQ(state.GWorn.Count, 2);
    EXPECT_EQ(state.BWorn.Count, 2);
}

TEST_F(RedrawCommand, ShowsPleaseWaitOnTheShownPageWhileTheClosetIsBuilt) {
    state.SoundLevel = SoundOnLevel;
    std::string seen;
    backend.OnPoll = [&](ScreenServices& polled) {
        // The first non-empty reading is kept, so later polls cannot replace it. Columns 34 to 45
        // are exactly the twelve characters of the notice.
        if (seen.empty() && polled.Screen.VisiblePage() == 0)
            seen = ReadTextRow(polled.Screen, 43, 34, 45, 0);
    };
    RunRedrawCommand(state, services);
    EXPECT_EQ(seen, "Please Wait!");
    EXPECT_FALSE(services.Audio.Log().empty()) << "the alert sounds";
}

} // namespace
} // namespace garmentia
