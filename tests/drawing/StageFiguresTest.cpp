/*
 * Runs the shelf and the two stage sides through taking a figure down and putting it away, and
 * compares pixels, stored images and game state at each step. The visible picture is read from
 * page 0, while the pictures held in the state are replayed on page 1, so a comparison does not
 * disturb the screen it judges. TakeDown empties a shelf place and fills a side; the command "P"
 * reverses both, choosing the side by the pointer's X. The later cases feed missing, cut-off and
 * oversized figure files, or Esc during drawing, and check what the side is left with.
 */
#include "drawing/StageFigures.h"

#include <gtest/gtest.h>

#include <string>

#include "drawing/FigureStream.h"
#include "support/DressingRig.h"
#include "support/ScreenText.h"

namespace garmentia {
namespace {

class StageFigures : public DressingRig {
  protected:
    // Both corners are inclusive, hence IconSize - 1. The result holds IconSize * IconSize values,
    // the length the tests use for an all-empty place.
    std::vector<std::uint8_t> ShelfPlacePixels(int place) const {
        const Point corner = ShelfCorner(place);
        return Region(corner, {corner.X + IconSize - 1, corner.Y + IconSize - 1});
    }
    // What the place shows after the picture was put back onto the empty place with XOR.
    std::vector<std::uint8_t> IconOverEmptyPlace(std::size_t place) {
        // Page 1 serves as scratch space. The empty attribute has to be laid down first, because
        // the XOR yields the shelf picture only over that background. Page 0 is selected again
        // before returning, so later commands draw where the tests read.
        services.Screen.SetGraphicsMode(1, 0);
        services.Screen.FilledBox({0, 0}, {IconSize - 1, IconSize - 1}, EmptyIconAttribute);
        services.Screen.PutImage({0, 0}, state.FigureIcons[place], RasterOp::Xor);
        auto pixels = Region({0, 0}, {IconSize - 1, IconSize - 1}, 1);
        services.Screen.SetGraphicsMode(0, 0);
        return pixels;
    }
    // Replays the side's stored image on page 1. Pset overwrites what an earlier replay left
    // there, so no clearing is needed first, unlike with the XOR icon.
    std::vector<std::uint8_t> StageImagePixels(bool gSide) {
        services.Screen.SetGraphicsMode(1, 0);
        services.Screen.PutImage(gSide ? GStageTopLeft : BStageTopLeft,
                                 gSide ? state.GStageImage : state.BStageImage, RasterOp::Pset);
        auto pixels = StageRegion(gSide, 1);
        services.Screen.SetGraphicsMode(0, 0);
        return pixels;
    }
};

TEST_F(StageFigures, TakingAndPuttingAwayLeavesTheEmptyStageAndTheShelfPicture) {
    struct Case {
        bool GSide;
        int Figure;
    };
    // The cases share one state, so each has to leave its side empty for the next.
    for (const Case c : {Case{true, 1}, {true, 4}, {false, 3}, {false, 1}}) {
        SCOPED_TRACE(std::to_string(c.GSide) + " " + std::to_string(c.Figure));
        // Both sides are captured before the figure is taken: one shows that the side is restored,
        // the other that its neighbour was never touched.
        const auto emptyStage = StageRegion(c.GSide);
        const auto otherStage = StageRegion(!c.GSide);
        const int place = ShelfPlace(c.GSide, c.Figure);
        TakeDown(c.GSide, c.Figure);
        const auto figure = StageRegion(c.GSide);
        EXPECT_NE(figure, emptyStage);
        EXPECT_EQ(StageImagePixels(c.GSide), figure);
        EXPECT_EQ(ShelfPlacePixels(place),
                  std::vector<std::uint8_t>(IconSize * IconSize, EmptyIconAttribute));
        (c.GSide ? state.GWorn : state.BWorn).Rows[1] = {3, 4};
        (c.GSide ? state.GWorn : state.BWorn).Count = 1;
        // The worn row and this kind are planted by hand, so the zeros checked below prove that
        // putting away clears them and are not just initial values.
        state.ActiveKind = 3;
        // The pointer goes one pixel inside the figure's own shelf place, whose X also selects the
        // side to clear.
        Command("P", ShelfCorner(place).X + 1, 20);
        EXPECT_EQ(c.GSide ? state.GFigure : state.BFigure, 0);
        EXPECT_EQ(StageRegion(c.GSide), emptyStage);
        EXPECT_EQ(StageRegion(!c.GSide), otherStage);
        EXPECT_EQ(ShelfPlacePixels(place), IconOverEmptyPlace(static_cast<std::size_t>(place)));
        const WornList& worn = c.GSide ? state.GWorn : state.BWorn;
        EXPECT_EQ(worn.Count, 0);
        EXPECT_EQ(worn.Rows[1][0], 0);
        EXPECT_EQ(state.ActiveKind, 0);
    }
}

// Both sides are occupied, so clearing the wrong one would show. X 318 is the last column that
// clears the G side; 319 already clears the B side.
TEST_F(StageFigures, PutAwayClearsTheGSideLeftOfX319) {
    TakeDown(true, 1);
    TakeDown(false, 1);
    const auto bFigure = StageRegion(false);
    state.PointerX = 318;
    PutFigureAway(state, services);
    EXPECT_EQ(state.GFigure, 0);
    EXPECT_EQ(state.BFigure, 1);
    EXPECT_EQ(StageRegion(false), bFigure);
    state.PointerX = 319;
    PutFigureAway(state, services);
    EXPECT_EQ(state.BFigure, 0);
}

// G places rise with the figure number, 1 to place 0 and 4 to place 3, while B places run
// backwards, 4 to place 4 and 1 to place 7. Figure 0 stands for an unoccupied side and has no file
// name.
TEST_F(StageFigures, FigureFilesAndShelfPlacesBySideAndNumber) {
    EXPECT_EQ(FigureFileName(true, 1), "GARMGRBA.DWG");
    EXPECT_EQ(FigureFileName(true, 4), "GARMGDGA.DWG");
    EXPECT_EQ(FigureFileName(false, 2), "GARMBSQA.DWG");
    EXPECT_EQ(FigureFileName(false, 3), "GARMBPYA.DWG");
    EXPECT_EQ(FigureFileName(true, 0), "");
    EXPECT_EQ(ShelfPlace(true, 1), 0);
    EXPECT_EQ(ShelfPlace(true, 4), 3);
    EXPECT_EQ(ShelfPlace(false, 4), 4);
    EXPECT_EQ(ShelfPlace(false, 1), 7);
}

// The message is gone from the screen by the time TakeDown returns, so it has to be caught from
// the poll hook while it is showing.
class UnreadableFigure : public StageFigures {
  protected:
    std::string flashed;
    void WatchRow42() {
        backend.YieldStepSeconds = 0.05; // few polls while the message flashes
        backend.OnPoll = [this](ScreenServices&) {
            const std::string row = ReadTextRow(services.Screen, 42);
            // Only the first row holding '<' is kept. A test that loads more than once must clear
            // flashed in between.
            if (flashed.empty() && row.find('<') != std::string::npos) flashed = row;
        };
    }
};

TEST_F(UnreadableFigure, AMissingFileIsReportedOnRow42AndTheSideStaysTaken) {
    files.Files.erase("GARMGSQA.DWG");
    WatchRow42();
    const auto emptyStage = StageRegion(true);
    TakeDown(true, 2);
    EXPECT_NE(flashed.find("< GARMGSQA.DWG not found or corrupt! >"), std::string::npos) << flashed;
    EXPECT_EQ(ReadTextRow(services.Screen, 42).find('<'), std::string::npos) << "erased after";
    EXPECT_TRUE(state.MessageText.empty());
    EXPECT_FALSE(state.Trap.On());
    EXPECT_EQ(StageRegion(true), emptyStage);
    EXPECT_EQ(ShelfPlacePixels(1),
              std::vector<std::uint8_t>(IconSize * IconSize, EmptyIconAttribute));
    // X 180 lies left of 319, so this addresses the G side, which must be freed although no figure
    // was drawn on it.
    Command("P", 180, 20);
    EXPECT_EQ(state.GFigure, 0);
}

TEST_F(UnreadableFigure, ABrokenFileKeepsWhatWasDrawnAsTheBareFigure) {
    // The figure file cut off in the middle of its pairs: no terminator.
    std::string& file = files.Files["GARMBRBA.DWG"];
    // Halving drops the terminator but may split a number. Cutting again at the last comma leaves
    // a whole value at the end, so the fault is the missing end and not a garbled number.
    file.resize(file.size() / 2);
    file.resize(file.rfind(','));
    WatchRow42();
    const auto emptyStage = StageRegion(false);
    TakeDown(false, 1);
    EXPECT_NE(flashed.find("GARMBRBA.DWG not found or corrupt!"), std::string::npos) << flashed;
    EXPECT_NE(StageRegion(false), emptyStage);
    // A garment put away later brings back this figure, not a stale picture.
    EXPECT_EQ(StageImagePixels(false), StageRegion(false));
}

// A figure file larger than any figure can be is not drawn at all but reported as the broken
// file it is; one of exactly the largest size is drawn.
TEST_F(UnreadableFigure, AFileLargerThanAFigureCanBeIsReportedUndrawn) {
    // The second pass adds a single blank to the file already padded by the first, so only the
    // size differs between accepted and refused.
    for (const std::size_t size : {LargestFigureFileBytes, LargestFigureFileBytes + 1}) {
        SCOPED_TRACE(size);
        std::string& file = files.Files["GARMGRBA.DWG"];
        file.resize(size, ' '); // blanks after the end marker
        flashed.clear();
        WatchRow42();
        const auto emptyStage = StageRegion(true);
        TakeDown(true, 1);
        const bool accepted = size <= LargestFigureFileBytes;
        EXPECT_EQ(flashed.find("< GARMGRBA.DWG not found or corrupt! >") == std::string::npos,
                  accepted)
            << flashed;
        EXPECT_EQ(StageRegion(true) != emptyStage, accepted);
        EXPECT_EQ(state.GFigure, 1);
        // Frees the G side for the next pass. The check after it is an ASSERT because a figure
        // left standing would spoil the next emptyStage.
        Command("P", ShelfCorner(0).X + 1, 20);
        ASSERT_EQ(state.GFigure, 0);
    }
}

// The first, undisturbed drawing gives the reference for a whole figure. The second is interrupted
// and must match neither that nor the empty stage.
TEST_F(StageFigures, EscStopsTheDrawingAndThePartFigureBecomesTheBareFigure) {
    TakeDown(true, 3);
    const auto whole = StageRegion(true);
    Command("P", 230, 20);
    const auto emptyStage = StageRegion(true);
    const int pollsBefore = backend.Polls;
    backend.OnPoll = [&](ScreenServices& polled) {
        // The count is taken relative to pollsBefore because the first drawing has already polled.
        // Testing for equality pushes Esc just once.
        if (backend.Polls == pollsBefore + 200) polled.Keys.PushCharacter(EscKey);
    };
    TakeDown(true, 3);
    const auto part = StageRegion(true);
    EXPECT_NE(part, whole);
    EXPECT_NE(part, emptyStage);
    EXPECT_EQ(StageImagePixels(true), part);
    // Esc must be used up by the drawing, or the next key read would receive it.
    EXPECT_TRUE(services.Keys.Empty());
}

} // namespace
} // namespace garmentia
