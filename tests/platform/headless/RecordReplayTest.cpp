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

} // namespace
} // namespace garmentia
