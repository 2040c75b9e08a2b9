// Switch play: the whole play of a child (a figure down, the jackets open, the second jacket
// on and off, one paint in the artist mode, the figure away, and leaving) with one switch
// and with two, each ending at every command with the picture of the same play with the
// mouse in little hands, clicking where the highlight stood.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/SwitchPlay.h"
#include "platform/headless/Script.h"
#include "shell/MainLoop.h"
#include "support/GameRun.h"

namespace garmentia {
namespace {

// One act: the highlight moved on `Steps` times first; then the command runs.
struct Move {
    int Steps;
    double CommandSeconds;
};

// The targets counted in their order: no door open (shelf 0-7, doors 8-21, "Be an Artist",
// the way out), the jackets open (garments 0-9, "Close" 10, shelf 11-18, doors 19-31,
// "Be an Artist" 32, the way out 33), the artist mode (paints 0-17, "Whoops" 18,
// "Finished Painting" 19, then the 28 places this picture has: the left ear is place 21).
const std::vector<Move> Play{
    {0, 4},  // the sound question: the first press answers yes
    {0, 4},  // the figure of shelf place 0 comes down
    {9, 3},  // the jackets' doors
    {1, 3},  // the second jacket on
    {0, 3},  // and off
    {31, 4}, // be an artist
    {4, 1},  // the fifth paint
    {17, 2}, // onto the left ear
    {46, 4}, // finished painting (round the 48 targets)
    {11, 4}, // the figure put away
    {22, 1}, // the way out
    {0, 6},  // yes
};

std::string TwoSwitchScript() {
    std::string script = "switch two\nwait 9.5\n";
    for (const Move& move : Play) {
        for (int step = 0; step < move.Steps; ++step)
            script += "key Space\nwait 0.1\n";
        script += "key Enter\nwait " + std::to_string(move.CommandSeconds) + "\n";
    }
    return script;
}

// One switch, the highlight moving every 5 s: a press 4.5 s into the interval of the wanted
// target, counted from the press before, meets it while each command takes under 4.5 s.
constexpr double ScanSeconds = 5.0, PressInto = 4.5;

std::string OneSwitchScript() {
    std::string script = "switch one " + std::to_string(ScanSeconds) + "\nwait 9.5\nkey Space\n";
    for (std::size_t move = 1; move < Play.size(); ++move)
        script +=
            "wait " + std::to_string(Play[move].Steps * ScanSeconds + PressInto) + "\nkey Space\n";
    return script + "wait 6\n";
}

struct Watched {
    std::vector<std::vector<std::uint32_t>> Heads; // the page at each head of the loop
    std::vector<std::string> Clicks; // the switch run's commands as the mouse would give them
};

Watched PlayWatched(const std::string& name, const std::string& script) {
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
    run.Play(script);
    WatchMainLoop(nullptr);
    EXPECT_EQ(run.ExitStatus, 0) << name << ": " << run.Errors;
    return watched;
}

void ExpectSamePlayAsTheMouse(const std::string& name, const std::string& script) {
    const Watched switches = PlayWatched(name, script);
    // Every act of the play, the question's answer aside, reached the main loop.
    ASSERT_EQ(switches.Clicks.size(), Play.size() - 5) << name; // 4 acts were the artist's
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
    ExpectSamePlayAsTheMouse("OneSwitch", OneSwitchScript());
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
