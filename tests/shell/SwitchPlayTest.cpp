// Switch play: the whole play of a child (support/SwitchPlayScript.h) with one switch and
// with two, each ending at every command with the picture of the same play with the
// mouse in little hands, clicking where the highlight stood.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "artist/ArtistGeometry.h"
#include "platform/SwitchPlay.h"
#include "platform/headless/Script.h"
#include "shell/MainLoop.h"
#include "support/GameRun.h"
#include "support/Paths.h"
#include "support/PngPixels.h"
#include "support/ScreenText.h"
#include "support/SwitchPlayScript.h"
#include "support/WholeFile.h"

namespace garmentia {
namespace {

// One switch, the highlight moving every 5 s, each press 4.5 s into its interval.
constexpr double ScanSeconds = 5.0, PressInto = 4.5;

struct Watched {
    std::vector<std::vector<std::uint32_t>> Heads; // the page at each head of the loop
    std::vector<std::string> Clicks; // the switch run's commands as the mouse would give them
};

Watched PlayWatched(const std::string& name, const std::string& script,
                    const std::filesystem::path& record = {}) {
    Watched watched;
    WatchMainLoop(
        [&watched](MainLoopMoment moment, const GameState& state, const ScreenServices& services) {
            if (moment == MainLoopMoment::Head) {
                watched.Heads.emplace_back();
                services.Screen.RenderVisibleRgb(watched.Heads.back());
            } else if (state.KeyCode == 27) {
                watched.Clicks.push_back("key Esc\nwait 1\nkey y\nwait 6\n");
            } else {
                watched.Clicks.push_back("mouse " + std::to_string(state.PointerX) + " " +
                                         std::to_string(state.PointerY) +
                                         "\nwait 0.2\npress left\nwait 5\n");
            }
        });
    GameRun run(name);
    run.RecordPath = record;
    run.Play(script);
    WatchMainLoop(nullptr);
    EXPECT_EQ(run.ExitStatus, 0) << name << ": " << run.Errors;
    return watched;
}

void ExpectSamePlayAsTheMouse(const std::string& name, const std::string& script) {
    const Watched switches = PlayWatched(name, script);
    // Every act of the play, the question's answer aside, reached the main loop.
    ASSERT_EQ(switches.Clicks.size(), SwitchPlayMoves().size() - 5)
        << name; // 4 acts were the artist's
    std::string mouse = "little-hands on\nwait 9.5\npress left\nwait 4\n";
    for (std::size_t click = 0; click < switches.Clicks.size(); ++click) {
        mouse += switches.Clicks[click];
        // The artist mode's acts, where its highlight stood: the fifth paint, the left ear
        // and "Finished Painting".
        if (click == 4)
            for (const char* act : {"597 87", "212 81", "508 320"})
                mouse += std::string("mouse ") + act + "\nwait 0.2\npress left\nwait 4\n";
    }
    const Watched byMouse = PlayWatched(name + "Mouse", mouse);
    ASSERT_EQ(switches.Heads.size(), byMouse.Heads.size()) << name;
    for (std::size_t head = 0; head < switches.Heads.size(); ++head)
        EXPECT_TRUE(switches.Heads[head] == byMouse.Heads[head]) << name << " at command " << head;
}

TEST(SwitchPlayTest, TwoSwitchesPlayWhatTheMousePlays) {
    ExpectSamePlayAsTheMouse("TwoSwitches", TwoSwitchScript());
}

TEST(SwitchPlayTest, OneSwitchPlaysWhatTheMousePlays) {
    ExpectSamePlayAsTheMouse("OneSwitch", OneSwitchScript(ScanSeconds, PressInto));
}

// Switch play comes and goes while the game waits: in the closet and in the artist mode.
TEST(SwitchPlayTest, SwitchPlayIsSwitchedOnAndOffWhileTheGameWaits) {
    GameRun run("SwitchOnAndOff");
    int boxAttribute = -1; // the current-paint box just before switch play goes off again
    run.OnStep = [&boxAttribute](ScreenServices& services, double seconds) {
        if (seconds > 25.0 && seconds < 25.4)
            boxAttribute = services.Screen.ReadPoint(artist::PaintBoxCentreSeed);
    };
    run.Play("wait 9.5\nkey n\nwait 3\nswitch two\nwait 0.5\nkey Enter\nwait 4\n"
             "switch off\nwait 0.5\nmouse 60 75\nwait 0.2\npress left\nwait 3\n"
             "key a\nwait 3\nswitch two\nwait 0.5\nkey Space\nwait 0.2\nkey Enter\nwait 1\n"
             "switch off\nwait 0.5\nkey f\nwait 3\nshot closet.png\n");
    EXPECT_EQ(run.ExitStatus, 0);
    EXPECT_NE(run.State().GFigure, 0) << "Enter took the framed figure down";
    EXPECT_EQ(run.State().OpenCompartment, 2) << "the mouse opened the jackets";
    // In the artist mode the switches picked the second paint (the box shows it), and then
    // the key finished the mode: the closet's bar is back.
    EXPECT_EQ(boxAttribute, 1);
    EXPECT_EQ(
        ReadTextRow(run.Services().Screen, CommandBarRow, CommandBarColumn, CommandBarColumn + 2),
        "[ <");
}

// The picture key keeps the game's picture: no frame, as no pointer, whatever is framed.
TEST(SwitchPlayTest, ThePictureKeyKeepsThePictureWithoutTheFrame) {
    const std::string closet = "wait 9.5\nkey n\nwait 3\n";
    GameRun framed("SwitchPictureFramed");
    framed.Play(closet + "switch two\nwait 0.5\nkey Space\nwait 0.5\nkey F12\nwait 1\nend\n");
    GameRun plain("SwitchPicturePlain");
    plain.Play(closet + "key F12\nwait 1\nend\n");
    const auto pictureOf = [](const GameRun& run) {
        for (const auto& entry : std::filesystem::directory_iterator(run.ShotsFolder))
            return ReadPngPicture(entry.path());
        return PngPicture{};
    };
    const PngPicture withFrame = pictureOf(framed), without = pictureOf(plain);
    ASSERT_GT(without.Width, 0);
    EXPECT_TRUE(withFrame.Pixels == without.Pixels) << "the saved picture shows the frame";
}

// A recording of switch play notes the choice, and its replay plays the same game.
TEST(SwitchPlayTest, ARecordingOfSwitchPlayReplaysIt) {
    const std::filesystem::path record = BinaryDir() / "SwitchPlayRecording.script";
    const Watched played =
        PlayWatched("SwitchRecorded", OneSwitchScript(ScanSeconds, PressInto), record);
    const std::string recording = ReadWholeFile(record);
    EXPECT_NE(recording.find("\n" + SwitchPlayLine({1, ScanSeconds}) + "\n"), std::string::npos);
    const Watched replayed = PlayWatched("SwitchReplayed", recording);
    ASSERT_EQ(played.Heads.size(), replayed.Heads.size());
    EXPECT_TRUE(played.Heads == replayed.Heads);
}

TEST(SwitchPlayTest, SwitchLinesReadBackAsWrittenAndBadOnesAreRefused) {
    for (const SwitchPlay choice : {SwitchPlay{}, SwitchPlay{2, StartScanSeconds},
                                    SwitchPlay{1, 0.5}, SwitchPlay{1, 1.25}, SwitchPlay{1, 5}}) {
        const std::string line = SwitchPlayLine(choice);
        const Script script = ParseScript(line + "\n");
        ASSERT_EQ(script.Events.size(), 1u) << line;
        EXPECT_EQ(script.Events[0].Switch, choice) << line;
    }
    for (const char* bad : {"switch", "switch one", "switch one 0.4", "switch one 5.01",
                            "switch one x", "switch three", "switch two 1"})
        EXPECT_THROW(ParseScript(std::string(bad) + "\n"), ScriptError) << bad;
}

} // namespace
} // namespace garmentia
