/*
 * Checks what the screen shows, and what is kept, as the artist mode is entered, painted in,
 * undone and finished. Each test first queues timed input and Then checks; nothing happens until
 * RunArtistMode plays the queue against the mode. A Then body therefore sees the screen in
 * mid-run, while the lines after RunArtistMode see the pages as the finish left them. Pictures
 * taken in a Then go into locals captured by reference, for later steps or closing checks to
 * compare with. Each run ends its input with F, without which the rig would give up by throwing.
 */
#include <gtest/gtest.h>

#include <string>

#include "artist/ArtistRig.h"
#include "support/ScreenText.h"

using namespace garmentia;
using namespace garmentia::artist_rig;

namespace {

const std::string MenuLine =
    "[  <G>et color       <P>aint         <W>hoops     <F>inished Painting ]";

using ArtistVisit = ArtistRig;

TEST_F(ArtistVisit, EntryShowsThePanelOnBothPagesAndStartsWithWhite) {
    Then([&] {
        // The rig starts with page 1 on view and page 0 to draw on, so 0 here shows that the mode
        // has turned to the other page.
        EXPECT_EQ(WorkingPage(), 0) << "the page drawn on is the working page, shown";
        EXPECT_EQ(services.Screen.ActivePage(), WorkingPage());
        EXPECT_EQ(LivePointer(), (Point{544, 67}));
        const PagePixels working = VisibleWithoutLivePointer();
        // The pointer was taken off by a second XOR at the place LivePointer works out. Had the
        // mode drawn it elsewhere, that XOR would leave a box of changed pixels and the count
        // would not be 0.
        EXPECT_EQ(DifferingPixels(working, Page(CheckpointPage())), 0)
            << "the checkpoint page holds the same picture, without the pointer";
        EXPECT_EQ(working[Index(540, 150)], 15) << "the current-paint box is white";
        EXPECT_EQ(working[Index(537, 100)], 9) << "box outline";
        EXPECT_EQ(working[Index(531, 200)], 9) << "left shadow strip";
        EXPECT_EQ(working[Index(600, 309)], 9) << "bottom shadow strip";
        EXPECT_EQ(working[Index(626, 200)], 8) << "panel outline";
        EXPECT_EQ(working[Index(540, 17)], 7) << "grey frame";
        EXPECT_EQ(working[Index(624, 200)], 15) << "white face outside the frame";
        // The swatches stand 16 rows apart in paint order with 9 left out, so from k = 9 on the
        // paint is k + 1: k = 9 is read at row 23 + 144 = 167 and holds 10.
        const int swatchPaints[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15};
        for (int k = 0; k < 15; ++k)
            EXPECT_EQ(working[Index(597, 23 + 16 * k)], swatchPaints[k]) << "swatch " << k;
        // These colours come from the tiles made in the rig's SetUp; if those change, these
        // numbers and the even and odd arrays of the pick test must follow.
        EXPECT_EQ(working[Index(596, 263)], 1) << "pattern 1, even pixel";
        EXPECT_EQ(working[Index(597, 263)], 14) << "pattern 1, odd pixel";
        EXPECT_EQ(working[Index(596, 279)], 2);
        EXPECT_EQ(working[Index(596, 295)], 4);
        // CommandRow starts at column 1, so dropping four characters means the menu begins in
        // column 5.
        EXPECT_EQ(CommandRow(WorkingPage()).substr(4, MenuLine.size()), MenuLine);
    });
    Key("F");
    RunArtistMode();
    EXPECT_EQ(pointerX, 544) << "the pointer stays where the mode left it";
    EXPECT_EQ(pointerY, 67);
}

TEST_F(ArtistVisit, FinishingAtOnceLeavesTheSceneAsItWas) {
    Key("F");
    RunArtistMode();
    EXPECT_NE(showPage, drawPage);
    EXPECT_EQ(services.Screen.VisiblePage(), showPage);
    EXPECT_EQ(services.Screen.ActivePage(), showPage);
    PagePixels finished = Page(showPage);
    // Only the command row differs: the menu stays until the main loop reprints its bar.
    for (std::size_t i = Index(0, 336); i < Index(0, 344); ++i)
        finished[i] = scene[i];
    EXPECT_EQ(DifferingPixels(finished, scene), 0);
    EXPECT_EQ(At(drawPage, 540, 150), 15) << "the other page keeps the panel";
}

TEST_F(ArtistVisit, WhoopsBeforeAnyPickGoesBackToTheEntry) {
    PagePixels atEntry;
    Then([&] { atEntry = VisibleWithoutLivePointer(); });
    // White changes no pixel of Closed, whose inside is 15 already; GreyRim, 12 inside, is the
    // fill that shows and that the whoops has to take back.
    Move(Closed.Seed().X, Closed.Seed().Y);
    Key("P");
    Move(GreyRim.Seed().X, GreyRim.Seed().Y);
    Key("P");
    Then([&] { EXPECT_EQ(InsideNot(VisibleWithoutLivePointer(), GreyRim, 15), 0); });
    Key("W");
    Then([&] {
        EXPECT_EQ(DifferingPixels(VisibleWithoutLivePointer(), atEntry), 0);
        EXPECT_EQ(DifferingPixels(Page(CheckpointPage()), atEntry), 0);
    });
    Key("W");
    Then([&] {
        EXPECT_EQ(DifferingPixels(VisibleWithoutLivePointer(), atEntry), 0)
            << "a second whoops shows the same picture";
        EXPECT_EQ(DifferingPixels(Page(CheckpointPage()), atEntry), 0);
    });
    Key("F");
    RunArtistMode();
}

TEST_F(ArtistVisit, WhoopsTakesBackEveryFillSinceTheLastPick) {
    Move(597, 23 + 16 * 4); // the swatch of 4
    Press(MouseRight);
    Move(Closed.Seed().X, Closed.Seed().Y);
    Press(MouseLeft);
    // This second pick is the dividing line: the fill of Closed comes before it, those of Below
    // and GreyRim after it, so one whoops must undo two fills and spare the first.
    Move(597, 23 + 16 * 2);
    Press(MouseRight);
    Move(Below.Seed().X, Below.Seed().Y);
    Press(MouseLeft);
    Move(GreyRim.Seed().X, GreyRim.Seed().Y);
    Press(MouseLeft);
    // Seeing both fills first makes sure the whoops has something to take back.
    Then([&] {
        const PagePixels shown = VisibleWithoutLivePointer();
        EXPECT_EQ(InsideNot(shown, Below, 2), 0);
        EXPECT_EQ(InsideNot(shown, GreyRim, 2), 0);
    });
    Key("W");
    Key("F");
    RunArtistMode();
    const PagePixels finished = Page(showPage);
    EXPECT_EQ(InsideNot(finished, Closed, 4), 0) << "painted before the last pick: kept";
    EXPECT_EQ(InsideNot(finished, Below, 15), 0) << "painted after it: taken back";
    EXPECT_EQ(InsideNot(finished, GreyRim, GreyRim.Inside), 0);
}

struct PickCase {
    Point At;
    int Paint; // 17-19: the patterns; -1: whatever attribute is there
};

// ArtistRig is already a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class ArtistPick : public ArtistRig, public testing::WithParamInterface<PickCase> {};

// Picks read any pixel of the screen, 9 taken as 8; over the pattern swatches the first of
// the overlapping row ranges wins. The pick shows in the box and paints what follows.
TEST_P(ArtistPick, TakesThePaintUnderThePointer) {
    const PickCase c = GetParam();
    PagePixels atEntry;
    Then([&] { atEntry = VisibleWithoutLivePointer(); });
    Move(c.At.X, c.At.Y);
    Press(MouseRight);
    Move(GreyRim.Seed().X, GreyRim.Seed().Y);
    Press(MouseLeft);
    Key("F");
    RunArtistMode();
    // A case with -1 takes its answer from the entry picture as it stands, without turning 9 into
    // 8, so such a point must not lie on a pixel of 9.
    const int paint = c.Paint >= 0 ? c.Paint : atEntry[Index(c.At.X, c.At.Y)];
    // The panel stays on the page the finish left behind.
    const PagePixels panel = Page(drawPage);
    const PagePixels finished = Page(showPage);
    if (paint < 16) {
        EXPECT_EQ(panel[Index(540, 150)], paint);
        EXPECT_EQ(panel[Index(541, 27)], paint);
        // Grey on the grey-rimmed area is skipped: its border is the paint.
        EXPECT_EQ(InsideNot(finished, GreyRim, paint == 7 ? 12 : paint), 0);
    } else {
        // Paint 18 gives index 1: even pixels 2, odd pixels 13. Columns 380 and 381 are an even
        // and odd pair inside GreyRim.
        const int even[] = {1, 2, 4}, odd[] = {14, 13, 11};
        const auto pattern = static_cast<std::size_t>(paint - 17);
        EXPECT_EQ(panel[Index(540, 150)], even[pattern]);
        EXPECT_EQ(panel[Index(541, 150)], odd[pattern]);
        EXPECT_EQ(finished[Index(380, 120)], even[pattern]);
        EXPECT_EQ(finished[Index(381, 120)], odd[pattern]);
    }
}

// Rows 272 and 273, like 288 and 289, lie on either side of the change from one pattern to the
// next. Column 577 and row 254 lie just outside the pattern swatches, where the pixel itself is
// picked.
INSTANTIATE_TEST_SUITE_P(
    Points, ArtistPick,
    testing::Values(PickCase{{531, 200}, 8}, PickCase{{600, 309}, 8}, PickCase{{537, 100}, 8},
                    PickCase{{597, 71}, 3}, PickCase{{597, 247}, 15}, PickCase{{540, 17}, 7},
                    PickCase{{230, 105}, 15}, PickCase{{200, 110}, 0}, PickCase{{400, 80}, 6},
                    PickCase{{578, 255}, 17}, PickCase{{600, 270}, 17}, PickCase{{600, 272}, 17},
                    PickCase{{600, 273}, 18}, PickCase{{600, 286}, 18}, PickCase{{600, 288}, 18},
                    PickCase{{600, 289}, 19}, PickCase{{600, 304}, 19}, PickCase{{577, 280}, -1},
                    PickCase{{600, 254}, -1}));

} // namespace
