#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/ErrorTrap.h"
#include "platform/FileLayer.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/Game.h"
#include "shell/GameState.h"
#include "support/Paths.h"
#include "support/WholeFile.h"

namespace garmentia {
namespace {

namespace fs = std::filesystem;

class HeadlessRunTest : public ::testing::Test {
  protected:
    // ctest runs these cases in parallel processes: each needs a folder of its own.
    fs::path folder = BinaryDir() / "headless-run-test" /
                      ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // The game plays from the current directory: a copy of data/ in the case's folder.
    void SetUp() override {
        fs::remove_all(folder);
        fs::create_directories(folder / "game");
        fs::copy(DataDir(), folder / "game", fs::copy_options::recursive);
        fs::current_path(folder / "game");
    }
    std::string WriteScript(const std::string& text) {
        const fs::path path = folder / "play.script";
        std::ofstream(path) << text;
        return path.string();
    }
    std::string FirstBytes(const fs::path& path, std::size_t count) {
        return ReadWholeFile(path).substr(0, count);
    }
};

// Esc typed during the title waits for the sound question, which it answers by leaving.
TEST_F(HeadlessRunTest, ScriptedRunTakesAShotAndEndsOnEsc) {
    Options options;
    options.ScriptPath =
        WriteScript("wait 0.5\nshot title.png\nkey Esc\nwait 8\nshot credits.png\nwait 5\n"
                    "shot late.png\n");
    options.ShotsFolder = (folder / "shots").string();
    options.WavPath = (folder / "run.wav").string();
    std::ostringstream errors;
    EXPECT_EQ(RunProgram(options, errors), 0);
    EXPECT_EQ(errors.str(), "");
    EXPECT_EQ(FirstBytes(folder / "shots" / "title.png", 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(FirstBytes(folder / "shots" / "credits.png", 8), "\x89PNG\r\n\x1a\n");
    EXPECT_FALSE(fs::exists(folder / "shots" / "late.png")); // Esc ended the run before it
    EXPECT_EQ(FirstBytes(folder / "run.wav", 4), "RIFF");
}

TEST_F(HeadlessRunTest, BadScriptStopsBeforeTheGameStarts) {
    Options options;
    options.ScriptPath = WriteScript("wait 1\n\nshot x.png\njump\n");
    options.WavPath = (folder / "run.wav").string();
    std::ostringstream errors;
    EXPECT_NE(RunProgram(options, errors), 0);
    EXPECT_EQ(errors.str(), "script line 4: unknown event 'jump'\n");
    EXPECT_FALSE(fs::exists(folder / "run.wav"));
}

TEST_F(HeadlessRunTest, IdleGameEndsAVirtualMinuteAfterTheScriptEnd) {
    HeadlessBackend backend(ParseScript("wait 9.5\nkey n\nwait 2\nend\n"));
    DirectoryFileLayer files((folder / "game").string());
    ScreenServices services(backend, files);
    auto state = std::make_unique<GameState>();
    try {
        RunGame(*state, services);
        ADD_FAILURE() << "the game ended by itself";
    } catch (const GameEnded& ended) {
        EXPECT_EQ(ended.ExitStatus, 0);
    }
    EXPECT_GE(backend.Clock().ElapsedMicroseconds(), 71'500'000);
    EXPECT_LT(backend.Clock().ElapsedMicroseconds(), 71'501'000); // within the step that crossed it
    EXPECT_EQ(services.Screen.VisiblePage(), 1) << "still in the closet";
    EXPECT_EQ(services.Screen.TextRows(), 43);
}

TEST_F(HeadlessRunTest, UnwritableShotEndsTheRunWithAReport) {
    Options options;
    options.ScriptPath = WriteScript("shot x.png\n");
    std::ofstream(folder / "file") << "not a folder";
    options.ShotsFolder = (folder / "file").string();
    std::ostringstream errors;
    EXPECT_EQ(RunProgram(options, errors), 1);
    EXPECT_NE(errors.str().find("cannot write the screenshot"), std::string::npos);
}

// What a run writes beside the game must reach the disk, or the run says so and fails, even
// when the game itself ended well.
TEST_F(HeadlessRunTest, AFullDiskUnderTheSoundOrTheRecordingFailsTheRunWithAReport) {
    const struct {
        const char* Name;
        std::string Options::*Path;
        const char* Report;
    } cases[] = {
        {"--wav", &Options::WavPath, "cannot write the sound file /dev/full\n"},
        {"--record", &Options::RecordPath, "cannot write the recording /dev/full\n"},
    };
    for (const auto& c : cases) {
        Options options;
        options.ScriptPath = WriteScript("wait 9.5\nkey n\nwait 1\nkey Esc\n");
        options.ShotsFolder = (folder / "shots").string();
        options.*c.Path = "/dev/full";
        std::ostringstream errors;
        EXPECT_EQ(RunProgram(options, errors), 1) << c.Name;
        EXPECT_EQ(errors.str(), c.Report) << c.Name;
    }
}

} // namespace
} // namespace garmentia
