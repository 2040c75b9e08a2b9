#include <gtest/gtest.h>

#include <string>

#include "artist/ArtistRig.h"

using namespace garmentia;
using namespace garmentia::artist_rig;

namespace {

const std::string BorderMessage = "< Border not found! >";
constexpr Point RedSwatch{597, 23 + 16 * 4}, FirstPatternSwatch{600, 262};

struct PaintCase {
    const char* Name;
    StageArea Area;
    bool Enclosed; // within the scan limits on all four sides
};

class ArtistPaint : public ArtistRig, public testing::WithParamInterface<PaintCase> {};

// The border is looked for straight up (to y 60), then down (to 300), left (to 142) and
// right (to 498); an area open on any of them, within those limits, is refused with a
// message and left as it was.
TEST_P(ArtistPaint, FillsOnlyAreasClosedWithinTheScanLimits) {
    const PaintCase c = GetParam();
    Move(RedSwatch.X, RedSwatch.Y);
    Press(MouseRight);
    Move(c.Area.Seed().X, c.Area.Seed().Y);
    Press(MouseLeft);
    Wait(0.5);
    std::string rowDuringPaint;
    Then([&] { rowDuringPaint = CommandRow(WorkingPage()); });
    Wait(5.0); // a message flashes for nearly five seconds and uses up a key
    Key("F");
    RunArtistMode();
    const bool told = rowDuringPaint.find(BorderMessage) != std::string::npos;
    EXPECT_EQ(told, !c.Enclosed) << rowDuringPaint;
    EXPECT_EQ(InsideNot(Page(showPage), c.Area, c.Enclosed ? 4 : c.Area.Inside), 0);
}

INSTANTIATE_TEST_SUITE_P(Areas, ArtistPaint,
                         testing::Values(PaintCase{"Closed", Closed, true},
                                         PaintCase{"OpenAbove", OpenAbove, false},
                                         PaintCase{"OpenBelow", OpenBelow, false},
                                         PaintCase{"OpenLeft", OpenLeft, false},
                                         PaintCase{"OpenRight", OpenRight, false}),
                         [](const testing::TestParamInfo<PaintCase>& info) {
                             return std::string(info.param.Name);
                         });

using ArtistPaintRules = ArtistRig;

TEST_F(ArtistPaintRules, WhiteOnAWhiteBorderIsSkippedSilently) {
    state.SoundLevel = SoundOnLevel;
    std::size_t tonesBefore = 0;
    Wait(1.0); // past the entry's beeps
    Then([&] { tonesBefore = services.Audio.Log().size(); });
    Move(WhiteRim.Seed().X, WhiteRim.Seed().Y);
    Key("P");
    Wait(0.5);
    Then([&] {
        EXPECT_EQ(CommandRow(WorkingPage()).find(BorderMessage), std::string::npos);
        EXPECT_EQ(services.Audio.Log().size(), tonesBefore) << "no alert either";
    });
    Key("F");
    RunArtistMode();
    EXPECT_EQ(InsideNot(Page(showPage), WhiteRim, WhiteRim.Inside), 0);
}

TEST_F(ArtistPaintRules, PatternsFillInsideBlackAndColouredOutlines) {
    Move(FirstPatternSwatch.X, FirstPatternSwatch.Y);
    Press(MouseRight);
    Move(Closed.Seed().X, Closed.Seed().Y);
    Press(MouseLeft);
    Move(GreyRim.Seed().X, GreyRim.Seed().Y);
    Press(MouseLeft);
    Key("F");
    RunArtistMode();
    const PagePixels finished = Page(showPage);
    for (const StageArea& area : {Closed, GreyRim}) {
        const Point seed = area.Seed();
        EXPECT_EQ(finished[Index(seed.X - seed.X % 2, seed.Y)], 1);
        EXPECT_EQ(finished[Index(seed.X - seed.X % 2 + 1, seed.Y)], 14);
        EXPECT_EQ(finished[Index(area.From.X, seed.Y)], area.Outline) << "the outline stays";
    }
}

// A two-byte key keeps the upper-case code of the key before it; it only moves the
// pointer and does not repeat that key's command where the pointer lands.
TEST_F(ArtistPaintRules, AMovementKeyAfterACommandOnlyMoves) {
    Move(RedSwatch.X, RedSwatch.Y);
    Press(MouseRight);
    Move(Closed.Seed().X, Closed.Seed().Y);
    KeysTogether({"P", "Ctrl+Down"});
    Key("F");
    RunArtistMode();
    EXPECT_EQ(pointerY, Closed.Seed().Y + 15);
    EXPECT_EQ(InsideNot(Page(showPage), Closed, 4), 0);
    EXPECT_EQ(InsideNot(Page(showPage), Below, 15), 0);
}

} // namespace
