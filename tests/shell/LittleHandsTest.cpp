// Little hands: each run with the option on, played with the left button, ends as the
// same run of the default game played with the right button (or with its way round the
// message) does; the prompt before leaving keeps the game unless the answer is yes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/LeaveQuestion.h"
#include "support/GameRun.h"
#include "support/ScreenText.h"
#include "support/WholeFile.h"

namespace garmentia {
namespace {

// To the closet with the sound off, the pointer resting on the command bar's row.
const std::string ToTheCloset = "wait 9.5\nkey n\nwait 1.5\n";

std::string Click(int x, int y, const std::string& button, double after = 3.0) {
    return "mouse " + std::to_string(x) + " " + std::to_string(y) + "\nwait 0.2\npress " + button +
           "\nwait " + std::to_string(after) + "\n";
}

const std::string TakeFigure = Click(140, 20, "left");
const std::string OpenJackets = Click(60, 75, "left");
const std::string OpenSkirts = Click(60, 185, "left");
// The pointer put in one place at the end, so that the pictures compare.
const std::string Rest = "mouse 300 200\nwait 1\n";

struct Case {
    const char* Name;
    std::string LittleHands; // played with the option on
    std::string Default;     // the same session in the default game
};

std::vector<std::uint32_t> VisibleRgb(ScreenServices& services) {
    std::vector<std::uint32_t> rgb;
    services.Screen.RenderVisibleRgb(rgb);
    return rgb;
}

TEST(LittleHandsTest, TheLeftButtonAloneDoesWhatTheDefaultGameNeedsMoreFor) {
    const Case cases[] = {
        {"shelf figure", Click(140, 20, "left"), Click(140, 20, "right")},
        {"put on", TakeFigure + OpenJackets + Click(37, 71, "left"),
         Click(140, 20, "right") + OpenJackets + Click(37, 71, "right")},
        {"take off", TakeFigure + OpenJackets + Click(37, 71, "left") + Click(37, 71, "left"),
         Click(140, 20, "right") + OpenJackets + Click(37, 71, "right") + Click(37, 71, "right")},
        {"put away", TakeFigure + Click(140, 20, "left"),
         Click(140, 20, "right") + Click(140, 20, "right")},
        // One click changes a garment: the worn jacket off, the clicked one on.
        {"change of jacket",
         TakeFigure + OpenJackets + Click(37, 71, "left") + Click(53, 71, "left"),
         Click(140, 20, "right") + OpenJackets + Click(37, 71, "right") + Click(37, 71, "right") +
             Click(53, 71, "right")},
        {"the worn jacket comes off",
         TakeFigure + OpenJackets + Click(53, 71, "left") + Click(53, 71, "left"),
         Click(140, 20, "right") + OpenJackets + Click(53, 71, "right") + Click(53, 71, "right")},
        // Another figure of a side that has one out changes places with it.
        {"swap of figures", TakeFigure + Click(188, 20, "left"),
         Click(140, 20, "right") + Click(140, 20, "right") + Click(188, 20, "right")},
        // The bar's words as buttons: the pointer at its lowest lies over them.
        {"the artist mode from the bar",
         TakeFigure + Click(524, 320, "left") + Click(597, 87, "left", 1) +
             Click(200, 200, "left", 2) + Click(332, 320, "left", 2) + Click(597, 135, "left", 1) +
             Click(200, 200, "left", 2) + Click(436, 320, "left") + Rest,
         Click(140, 20, "right") + "key a\nwait 3\n" + Click(597, 87, "right", 1) +
             Click(200, 200, "left", 2) + "key w\nwait 2\n" + Click(597, 135, "right", 1) +
             Click(200, 200, "left", 2) + "key f\nwait 3\n" + Rest},
        {"close from the bar", OpenJackets + Click(52, 320, "left") + Rest,
         OpenJackets + "key c\nwait 3\n" + Rest},
        {"get out from the bar, then where",
         TakeFigure + OpenJackets + Click(260, 320, "left", 1) + Click(37, 71, "left") + Rest,
         Click(140, 20, "right") + OpenJackets + "mouse 37 71\nwait 0.2\nkey g\nwait 3\n" + Rest},
        // Off every door: the message flashes, and a click 0.5 s into it opens the door.
        {"click during a message", Click(60, 47, "left", 0.5) + OpenJackets,
         Click(60, 47, "left", 6) + OpenJackets},
        {"second door", OpenJackets + OpenSkirts, OpenJackets + "key c\nwait 3\n" + OpenSkirts},
        {"esc, then no", TakeFigure + "key Esc\nwait 1\nkey n\nwait 1\n", Click(140, 20, "right")},
        {"both buttons, then the right one",
         TakeFigure + Click(300, 200, "both", 1) + Click(300, 200, "right"),
         Click(140, 20, "right") + "mouse 300 200\nwait 1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string name = std::string("LittleHands-") + std::to_string(&c - cases);
        GameRun little(name + "-On");
        little.LittleHands = true;
        little.Play(ToTheCloset + c.LittleHands + "wait 6\nend\n", {"quiet"});
        GameRun plain(name + "-Off");
        plain.Play(ToTheCloset + c.Default + "wait 6\nend\n", {"quiet"});
        EXPECT_EQ(little.ExitStatus, 0);
        EXPECT_EQ(little.State().GFigure, plain.State().GFigure);
        EXPECT_EQ(little.State().GWorn.Count, plain.State().GWorn.Count);
        EXPECT_EQ(little.State().GWorn.Rows, plain.State().GWorn.Rows);
        EXPECT_EQ(little.State().OpenCompartment, plain.State().OpenCompartment);
        EXPECT_TRUE(VisibleRgb(little.Services()) == VisibleRgb(plain.Services()))
            << "the pictures differ";
    }
}

// Esc or both buttons ask on the message row; only yes leaves, as Esc leaves the default
// game, through the closing screen.
TEST(LittleHandsTest, LeavingAsksFirstAndOnlyYesLeaves) {
    struct Leave {
        std::string Ask, Answer;
        bool Leaves;
    };
    // Only the Y key leaves: the click or tap that a child gives next plays on.
    const Leave leaves[] = {
        {"key Esc\n", "key y\n", true},          {"key Esc\n", "key Y\n", true},
        {"press both\n", "key y\n", true},       {"key Esc\n", "key n\n", false},
        {"key Esc\n", "key Enter\n", false},     {"key Esc\n", "key Esc\n", false},
        {"key Esc\n", "key Space\n", false},     {"key Esc\n", "press left\n", false},
        {"press both\n", "press left\n", false}, {"press both\n", "press right\n", false},
        {"press both\n", "press both\n", false},
    };
    for (const Leave& leave : leaves) {
        SCOPED_TRACE(leave.Ask + leave.Answer);
        GameRun run("LittleHandsLeave-" + std::to_string(&leave - leaves));
        run.LittleHands = true;
        std::string asked;
        run.OnStep = [&asked](ScreenServices& services, double now) {
            if (asked.empty() && now >= 12.2)
                asked = ReadTextRow(services.Screen, CommandBarRow, 30, 50);
        };
        run.Play(ToTheCloset + "mouse 300 200\nwait 0.5\n" + leave.Ask + "wait 1\n" + leave.Answer +
                     "wait 8\nend\n",
                 {"quiet"});
        EXPECT_EQ(asked, std::string(LeaveQuestionText) + " (y/N)?");
        EXPECT_EQ(run.ExitStatus, 0);
        EXPECT_EQ(run.Services().Screen.Mode() == ScreenMode::Graphics, !leave.Leaves)
            << "the game should " << (leave.Leaves ? "have ended" : "play on");
    }
}

// The recording notes the choice, so a replay started without the option plays the same;
// a switch in the middle of a session (the window's key) takes effect from there on.
TEST(LittleHandsTest, RecordingsCarryTheChoiceAndItsSwitches) {
    const std::string session = ToTheCloset + TakeFigure + OpenJackets + "wait 2\nend\n";
    GameRun recorded("LittleHandsRecorded");
    recorded.LittleHands = true;
    recorded.RecordPath = recorded.Folder.parent_path() / "LittleHandsRecorded.script";
    recorded.Play(session, {"quiet"});
    // The test rig sets the option as the program does before the game begins: the
    // recording starts on it.
    std::string text = ReadWholeFile(recorded.RecordPath);
    ASSERT_NE(text.find("\nlittle-hands on\n"), std::string::npos) << text;
    GameRun replay("LittleHandsReplay");
    replay.Play(text, {"quiet"});
    EXPECT_EQ(replay.State().GFigure, recorded.State().GFigure);
    EXPECT_NE(replay.State().GFigure, 0) << "the left click took the figure";
    EXPECT_TRUE(VisibleRgb(replay.Services()) == VisibleRgb(recorded.Services()));

    GameRun switched("LittleHandsSwitched");
    switched.Play(ToTheCloset + TakeFigure + "little-hands on\n" + TakeFigure + "wait 2\nend\n",
                  {"quiet"});
    EXPECT_NE(switched.State().GFigure, 0) << "only the click after the switch took it";
}

} // namespace
} // namespace garmentia
