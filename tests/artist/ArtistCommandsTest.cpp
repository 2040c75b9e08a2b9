#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "artist/ArtistRig.h"
#include "support/ScreenText.h"

using namespace garmentia;
using namespace garmentia::artist_rig;

namespace {

const std::string MenuLine =
    "[  <G>et color       <P>aint         <W>hoops     <F>inished Painting ]";
constexpr Point GreenSwatch{597, 23 + 16 * 2};

class ArtistLetters : public ArtistRig, public testing::WithParamInterface<std::string> {};

// Commands come from the upper-case code, so either case of G, P, W and F acts.
TEST_P(ArtistLetters, PickPaintWhoopsAndFinish) {
    const std::string letters = GetParam();
    const auto key = [&](std::size_t i) { return std::string(1, letters[i]); };
    Move(GreenSwatch.X, GreenSwatch.Y);
    Key(key(0));
    Move(Closed.Seed().X, Closed.Seed().Y);
    Key(key(1));
    Then([&] { EXPECT_EQ(InsideNot(VisibleWithoutLivePointer(), Closed, 2), 0); });
    Key(key(2));
    Then([&] { EXPECT_EQ(InsideNot(VisibleWithoutLivePointer(), Closed, 15), 0); });
    Key(key(3));
    RunArtistMode();
    EXPECT_EQ(At(drawPage, 540, 150), 2) << "the pick shows in the box";
}

INSTANTIATE_TEST_SUITE_P(BothCases, ArtistLetters, testing::Values("GPWF", "gpwf"));

struct Ending {
    const char* Name;
    std::string KeyName; // empty: a mouse press
    int Buttons;
};

class ArtistEndings : public ArtistRig, public testing::WithParamInterface<Ending> {};

TEST_P(ArtistEndings, FinishTheMode) {
    const Ending ending = GetParam();
    Press(MouseMiddle); // the middle button is no command
    Key("x");
    Then([&] { EXPECT_EQ(CommandRow(WorkingPage()).substr(4, MenuLine.size()), MenuLine); });
    if (ending.KeyName.empty())
        Press(ending.Buttons);
    else
        Key(ending.KeyName);
    RunArtistMode();
    EXPECT_EQ(services.Screen.VisiblePage(), showPage);
    EXPECT_EQ(services.Screen.ActivePage(), showPage);
    EXPECT_EQ(At(showPage, 540, 150), 6) << "the panel is gone";
}

INSTANTIATE_TEST_SUITE_P(Inputs, ArtistEndings,
                         testing::Values(Ending{"F", "F", 0}, Ending{"f", "f", 0},
                                         Ending{"Esc", "Esc", 0},
                                         Ending{"BothButtons", "", MouseBoth}),
                         [](const testing::TestParamInfo<Ending>& info) {
                             return std::string(info.param.Name);
                         });

using ArtistCommands = ArtistRig;

// The menu is printed before the pointer is put, so a pointer over the command row leaves
// no trace there when it is erased, on either page.
TEST_F(ArtistCommands, APointerOverTheCommandRowLeavesNoTrace) {
    Move(300, 330);
    Key("x");
    Key("G");
    Key("W");
    Key("F");
    RunArtistMode();
    EXPECT_EQ(pointerY, 320) << "the pointer stops at y 320";
    for (const int page : {drawPage, showPage})
        EXPECT_EQ(CommandRow(page).substr(4, MenuLine.size()), MenuLine) << "page " << page;
}

TEST_F(ArtistCommands, EntryBeepsAndWhoopsSweeps) {
    state.SoundLevel = SoundOnLevel;
    std::size_t tonesAtEntry = 0;
    Wait(1.0); // the beeps take a third of a second of the clock
    Then([&] {
        tonesAtEntry = services.Audio.Log().size();
        EXPECT_EQ(MouseGetPosition(state, services), (Point{544, 67}))
            << "the mouse is set to the pointer";
    });
    Key("W");
    Key("F");
    RunArtistMode();
    EXPECT_EQ(tonesAtEntry, 6u) << "three beeps with their pauses";
    EXPECT_EQ(services.Audio.Log().size() - tonesAtEntry, 243u) << "the sweep down and up";
}

} // namespace
