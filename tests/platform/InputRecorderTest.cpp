#include <gtest/gtest.h>

#include <filesystem>

#include "platform/InputRecorder.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/Script.h"
#include "support/Paths.h"
#include "support/WholeFile.h"

namespace garmentia {
namespace {

namespace fs = std::filesystem;

class InputRecorderTest : public ::testing::Test {
  protected:
    fs::path path =
        BinaryDir() / "input-recorder-test" /
        (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".script");
    InputRecorder recorder;

    void SetUp() override {
        fs::create_directories(path.parent_path());
        std::string failure;
        ASSERT_TRUE(recorder.Open(path.string(), "headless", failure)) << failure;
    }
    std::string Written() const { return ReadWholeFile(path); }
};

// What was noted replays as the same events at the same microseconds: the times survive
// the trip through text exactly, however they add up.
TEST_F(InputRecorderTest, ReplaysAsTheSameEventsAtTheSameTimes) {
    recorder.NoteKey(0.0, "n");
    recorder.NoteKey(0.000020, std::string{'\0', 72});
    recorder.NoteMouseMove(1.234567, 639, 349);
    recorder.NoteButtons(1.234567, 1);
    recorder.NoteButtons(1.3, 3);
    recorder.NoteButtons(2.0, 0);
    recorder.NoteKey(2.000001, "\x01");
    recorder.NoteKey(2.5, " ");
    recorder.Finish(3.75);

    const Script script = ParseScript(Written());
    const std::vector<ScriptEvent> expected = {
        ScriptEvent::KeyPress("n"),       ScriptEvent::KeyPress(std::string{'\0', 72}),
        ScriptEvent::MouseMove(639, 349), ScriptEvent::Buttons(1),
        ScriptEvent::Buttons(3),          ScriptEvent::Buttons(2),
        ScriptEvent::Buttons(0),          ScriptEvent::KeyPress("\x01"),
        ScriptEvent::KeyPress(" "),
    };
    const std::int64_t times[] = {0,         20,        1'234'567, 1'234'567, 1'300'000,
                                  2'000'000, 2'000'000, 2'000'001, 2'500'000};
    ASSERT_EQ(script.Events.size(), expected.size()) << Written();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        ScriptEvent want = expected[i];
        want.AtMicroseconds = times[i];
        EXPECT_EQ(script.Events[i], want);
    }
    EXPECT_EQ(script.EndMicroseconds, 3'750'000);
}

// The clock's seeds are written so that they read back as exactly the same numbers, in
// the order the game took them; a replay hands them back instead of its own clock's.
TEST_F(InputRecorderTest, SeedsReadBackExactlyAndAReplayTakesThemInTurn) {
    const double seeds[] = {417.0, 0.1, -1e-300, 86399.999999};
    for (const double seed : seeds)
        recorder.NoteSeed(0.5, seed);
    recorder.Finish(1.0);
    HeadlessBackend replay(ParseScript(Written()));
    for (const double seed : seeds)
        EXPECT_EQ(replay.TakeSeed(12.0), seed) << Written();
    EXPECT_EQ(replay.TakeSeed(12.0), 12.0) << "past the recorded seeds, the clock's again";

    HeadlessBackend live(ParseScript("wait 1\n"));
    EXPECT_EQ(live.TakeSeed(12.0), 12.0) << "a script without seeds leaves the clock's";
    EXPECT_THROW(ParseScript("seed nan\n"), ScriptError);
    EXPECT_THROW(ParseScript("seed\n"), ScriptError);
}

// A session longer than the longest wait a line may hold is split over several lines;
// a key no name stands for is left as a comment rather than spoiling the script.
TEST_F(InputRecorderTest, LongSessionsAndUnnamedKeysStillReadBack) {
    recorder.NoteKey(200'000.5, std::string(1, '\x1c'));
    recorder.NoteKey(200'000.5, "q");
    recorder.Finish(200'001.0);
    const Script script = ParseScript(Written());
    ASSERT_EQ(script.Events.size(), 1u);
    EXPECT_EQ(script.Events[0].Key, "q");
    EXPECT_EQ(script.Events[0].AtMicroseconds, 200'000'500'000);
    EXPECT_EQ(script.EndMicroseconds, 200'001'000'000);
}

TEST(InputRecorderOpenTest, AFileThatCannotBeWrittenIsReported) {
    InputRecorder recorder;
    std::string failure;
    EXPECT_FALSE(recorder.Open("/nonexistent/folder/run.script", "headless", failure));
    EXPECT_NE(failure.find("cannot write the recording /nonexistent/folder/run.script"),
              std::string::npos)
        << failure;
    EXPECT_FALSE(recorder.Recording());
    recorder.NoteKey(1.0, "a"); // noting without a file does nothing
    recorder.Finish(2.0);
}

} // namespace
} // namespace garmentia
