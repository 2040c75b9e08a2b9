// A run recorded with --record replays headless to the same game: same screen, same state.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "shell/Game.h"
#include "support/GameRun.h"
#include "support/JacketScript.h"
#include "support/WholeFile.h"

namespace garmentia {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint32_t> VisibleRgb(ScreenServices& services) {
    std::vector<std::uint32_t> rgb;
    services.Screen.RenderVisibleRgb(rgb);
    return rgb;
}

// To the closet, a G figure taken down, the jackets opened and one put on, a drag with a
// held button, typing with a Ctrl key, then "W" to redraw.
std::string Session() {
    return JacketScript() + "down left\nmouse 200 100\nwait 0.3\nmouse 300 150\nup left\n"
                            "wait 1\ntype zq\nkey Ctrl+Right\nkey w\nwait 3\nend\n";
}

TEST(RecordReplayTest, ARecordedRunReplaysToTheSameScreenAndState) {
    GameRun recorded("RecordReplayRecorded");
    const fs::path recording = recorded.Folder.parent_path() / "RecordReplay.script";
    {
        std::ofstream(recorded.Folder.parent_path() / "RecordReplaySession.script") << Session();
        Options options;
        options.Headless = true;
        options.ScriptPath =
            (recorded.Folder.parent_path() / "RecordReplaySession.script").string();
        options.RecordPath = recording.string();
        options.ShotsFolder = recorded.ShotsFolder.string();
        options.Words = {"quiet"};
        const fs::path before = fs::current_path();
        fs::current_path(recorded.Folder);
        std::ostringstream errors;
        EXPECT_EQ(RunProgram(options, errors), 0) << errors.str();
        fs::current_path(before);
    }
    const std::string text = ReadWholeFile(recording);
    for (const char* line : {"\nkey n\n", "\ndown right\n", "\nup right\n", "\ndown left\n",
                             "\nmouse 300 150\n", "\nkey Ctrl+Right\n", "\nseed ", "\nend\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " missing from\n" << text;

    GameRun original("RecordReplayOriginal");
    original.Play(Session(), {"quiet"});
    // The replay runs at another time of day, as a recording made in the window is replayed
    // later: only the recorded seed gives it the original's random numbers.
    HeadlessSettings later;
    later.Start.SecondOfDay += 4321;
    GameRun replay("RecordReplayReplay", GameFolder::DataCopy, later);
    replay.Play(text, {"quiet"});

    EXPECT_EQ(replay.ExitStatus, 0) << replay.Errors;
    EXPECT_EQ(replay.State().GFigure, original.State().GFigure);
    EXPECT_EQ(replay.State().OpenCompartment, original.State().OpenCompartment);
    EXPECT_EQ(replay.State().GWorn.Count, original.State().GWorn.Count);
    EXPECT_GT(original.State().GWorn.Count, 0) << "the session dressed the figure";
    EXPECT_TRUE(VisibleRgb(replay.Services()) == VisibleRgb(original.Services()))
        << "the replay ends on another picture";
    // Same seed, same draws: both games' random numbers go on alike. Whether the session's
    // picture shows chance or not, a replay on its own clock's seed draws others from here.
    EXPECT_EQ(replay.Services().Random(), original.Services().Random())
        << "the replay did not take the recorded seed";
}

// A session with the sound on: the title's music runs through the title, the credits and
// the question, each phrase drawing random numbers, before the game's own draws (the
// figure's tune, the door's rattle) begin.
std::string MusicSession(double answerSeconds, double pickGapSeconds) {
    const std::string gap = "wait " + std::to_string(pickGapSeconds) + "\n";
    return "wait " + std::to_string(answerSeconds) + "\nkey y\nwait 1\nmouse 140 20\n" + gap +
           "press right\nwait 2\nmouse 60 75\n" + gap + "press left\nwait 3\nmouse 37 71\n" + gap +
           "press right\nwait 3\nend\n";
}

// The window runs on the real clock: it takes a while to open, and the machine may stall
// later (a busy moment), so the title's music runs low at other moments of the session
// than in a replay on the virtual clock. A recording replays to the same picture and the
// same random numbers however long the player waited, and whatever the stalls: the replay
// tells the game the recorded times, stall included, at the recorded looks.
TEST(RecordReplayTest, MusicEventsReplayWhereTheRecordingRanThem) {
    struct Timing {
        double OpeningSeconds, StallAtSeconds, StallSeconds, AnswerSeconds, PickGapSeconds;
    };
    const Timing timings[] = {
        {0.0, 0.5, 0.37, 9.5, 0.2},  {0.31, 2.0, 0.9, 9.6, 0.2},  {0.45, 10.2, 1.3, 12.1, 1.1},
        {0.2, 4.0, 6.1, 14.6, 0.4},  {0.6, 16.0, 2.2, 17.3, 2.5}, {0.12, 1.0, 0.0, 19.8, 0.3},
        {0.77, 3.0, 0.0, 24.9, 0.2}, {0.25, 1.0, 0.0, 31.4, 0.7},
    };
    for (const Timing& t : timings) {
        const std::string name = "MusicReplay-" + std::to_string(&t - timings);
        SCOPED_TRACE(name);
        GameRun recorded(name + "-Recorded");
        recorded.OpeningSeconds = t.OpeningSeconds;
        recorded.RecordPath = recorded.Folder.parent_path() / (name + ".script");
        bool stalled = false;
        recorded.OnStep = [&](ScreenServices&, double now) {
            if (stalled || now < t.StallAtSeconds) return;
            stalled = true;
            recorded.Backend().Clock().Advance(std::llround(t.StallSeconds * 1e6));
        };
        recorded.Play(MusicSession(t.AnswerSeconds, t.PickGapSeconds));
        const std::string text = ReadWholeFile(recorded.RecordPath);
        const std::size_t heading = text.find("\nlooks counted\n");
        ASSERT_NE(heading, std::string::npos) << text;
        EXPECT_NE(text.find("\nmusic ", heading + 1), std::string::npos) << "no event noted";

        GameRun replay(name + "-Replay");
        replay.Play(text);
        EXPECT_EQ(replay.ExitStatus, 0) << replay.Errors;
        EXPECT_EQ(replay.State().GWorn.Count, recorded.State().GWorn.Count);
        EXPECT_TRUE(VisibleRgb(replay.Services()) == VisibleRgb(recorded.Services()))
            << "the replay ends on another picture";
        EXPECT_EQ(replay.Services().RandomDraws(), recorded.Services().RandomDraws());
        EXPECT_EQ(replay.Services().Random(), recorded.Services().Random())
            << "the replay's random numbers went another way";
    }
}

} // namespace
} // namespace garmentia
