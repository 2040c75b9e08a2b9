#include <gtest/gtest.h>

#include <filesystem>

#include "platform/FileLayer.h"
#include "platform/InputRecorder.h"
#include "platform/ScreenServices.h"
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

// What was noted comes back at the look it was noted at, in order; the clock only where the
// game read it since the last look, to the microsecond, and the calendar it runs on.
TEST_F(InputRecorderTest, ReplaysAsTheSameEventsAndReadingsAtTheSameLooks) {
    CalendarStart start;
    start.SecondOfDay = 86'399;
    start.Date = std::chrono::year_month_day{std::chrono::year{2026}, std::chrono::month{2},
                                             std::chrono::day{28}};
    VirtualClock clock(start);
    const auto look = [&](std::int64_t advance, bool read) {
        recorder.NoteLook(clock);
        clock.Advance(advance);
        if (read) (void)clock.ElapsedSeconds();
    };
    look(1'234'567, true); // look 1: read at 1.234567
    recorder.NoteKey("n");
    recorder.NoteKey(std::string{'\0', 72});
    look(20, false); // look 2: 1.234587, never read
    recorder.NoteMouseMove(639, 349);
    recorder.NoteButtons(1);
    recorder.NoteButtons(3);
    look(65'413, true); // look 3: read at 1.3
    look(0, true);      // look 4: the same time read again: nothing new to note
    recorder.NoteButtons(0);
    recorder.NoteKey("\x01");
    recorder.NoteMusicCheck(false);
    recorder.NoteMusicCheck(true);
    recorder.Finish();

    const Script script = ParseScript(Written());
    ASSERT_TRUE(script.OnLooks) << Written();
    const std::vector<std::pair<ScriptEvent, std::int64_t>> expected = {
        {ScriptEvent::KeyPress("n"), 1},       {ScriptEvent::KeyPress(std::string{'\0', 72}), 1},
        {ScriptEvent::MouseMove(639, 349), 2}, {ScriptEvent::Buttons(1), 2},
        {ScriptEvent::Buttons(3), 2},          {ScriptEvent::Buttons(2), 4},
        {ScriptEvent::Buttons(0), 4},          {ScriptEvent::KeyPress("\x01"), 4},
    };
    ASSERT_EQ(script.Events.size(), expected.size()) << Written();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        ScriptEvent want = expected[i].first;
        want.At = expected[i].second;
        EXPECT_EQ(script.Events[i], want);
    }
    // Look 1's reading is noted when the game looks next (look 2), look 3's at look 4.
    EXPECT_EQ(script.ClockSteps, (std::vector<ClockStep>{{1, 1'234'567}, {3, 1'300'000}}))
        << Written();
    EXPECT_EQ(script.MusicChecks, (std::vector<MusicCheck>{{4, 2}}));
    EXPECT_EQ(script.EndLook, 4);
    ASSERT_TRUE(script.Calendar);
    EXPECT_EQ(script.Calendar->SecondOfDay, start.SecondOfDay);
    EXPECT_EQ(script.Calendar->Date, start.Date);
}

// The replay hands the game what the recording noted: at each look its input, and at each
// reading the recorded time, whatever the looks and the work between them cost.
TEST_F(InputRecorderTest, AReplayTellsTheRecordedTimesAtTheRecordedLooks) {
    VirtualClock clock;
    recorder.NoteLook(clock);
    clock.Advance(2'000'000);
    (void)clock.SecondsSinceMidnight();
    recorder.NoteLook(clock);
    recorder.NoteKey("q");
    (void)clock.ElapsedSeconds();
    // The window's clock steps at a reading: the second reading after the look sees it.
    clock.Advance(7);
    recorder.NoteClockStep(clock);
    (void)clock.ElapsedSeconds();
    recorder.Finish();
    ASSERT_NE(Written().find("\nread 1 +7\n"), std::string::npos) << Written();

    HeadlessBackend replay(ParseScript(Written()));
    DirectoryFileLayer files(path.parent_path().string());
    ScreenServices services(replay, files);
    replay.Connect(services);
    EXPECT_EQ(replay.ElapsedSeconds(), 0.0);
    replay.PollInput(services);
    EXPECT_EQ(replay.SecondsSinceMidnight(), 36'002.0) << "10:00:00 and two seconds";
    EXPECT_TRUE(services.Keys.Empty());
    replay.Yield(services);
    EXPECT_EQ(services.Keys.Read(), "q");
    EXPECT_EQ(replay.ElapsedSeconds(), 2.0);
    EXPECT_EQ(replay.ElapsedSeconds(), 2.000007) << "the step at the second reading";
    EXPECT_EQ(replay.ElapsedSeconds(), 2.000007) << "the time stands until the next step";
}

// The clock's seeds are written so that they read back as exactly the same numbers, in
// the order the game took them; a replay hands them back instead of its own clock's.
TEST_F(InputRecorderTest, SeedsReadBackExactlyAndAReplayTakesThemInTurn) {
    const double seeds[] = {417.0, 0.1, -1e-300, 86399.999999};
    for (const double seed : seeds)
        recorder.NoteSeed(seed);
    recorder.Finish();
    HeadlessBackend replay(ParseScript(Written()));
    for (const double seed : seeds)
        EXPECT_EQ(replay.TakeSeed(12.0), seed) << Written();
    EXPECT_EQ(replay.TakeSeed(12.0), 12.0) << "past the recorded seeds, the clock's again";

    HeadlessBackend live(ParseScript("wait 1\n"));
    EXPECT_EQ(live.TakeSeed(12.0), 12.0) << "a script without seeds leaves the clock's";
    EXPECT_THROW(ParseScript("seed nan\n"), ScriptError);
    EXPECT_THROW(ParseScript("seed\n"), ScriptError);
}

// A key no name stands for is left as a comment rather than spoiling the script.
TEST_F(InputRecorderTest, UnnamedKeysStillReadBack) {
    recorder.NoteKey(std::string(1, '\x1c'));
    recorder.NoteKey("q");
    recorder.Finish();
    const Script script = ParseScript(Written());
    ASSERT_EQ(script.Events.size(), 1u);
    EXPECT_EQ(script.Events[0].Key, "q");
}

// The lines of the two kinds of script do not mix, and a recorded clock is read exactly or
// not at all.
TEST(ScriptOnLooksTest, BadLinesAreReported) {
    const std::pair<const char*, const char*> cases[] = {
        {"looks counted\nwait 1\n", "script line 2: wait has no place"},
        {"looks counted\npress left\n", "script line 2: press has no place"},
        {"wait 1\nlook 3\n", "script line 2: look belongs in a script on the game's looks"},
        {"key a\nlooks counted\n", "script line 2: 'looks counted' must come before"},
        {"looks counted\nlook 0\n", "script line 2: look needs a positive count"},
        {"looks counted\nclock 2.5\nclock 2.4999999\n", "script line 3: clock needs"},
        {"looks counted\nclock 2.5\nclock 2.4\n", "script line 3: the clock never goes back"},
        {"looks counted\nclock -1\n", "script line 2: clock needs"},
        {"looks counted\nclock 1.\n", "script line 2: clock needs"},
        {"looks counted\nclock 1.+5\n", "script line 2: clock needs"},
        {"looks counted\ncalendar 2027-02-30 0\n", "script line 2: calendar needs"},
        {"looks counted\ncalendar 2027-02-03 86400\n", "script line 2: calendar needs"},
        {"looks counted\nmusic 0\n", "script line 2: music needs"},
        {"looks counted\nlook 1 5\n", "script line 2: look needs its clock as +MICROSECONDS"},
        {"looks counted\nread 0 +5\n", "script line 2: read needs the count of readings"},
        {"looks counted\nread 2 +5\nread 2 +1\n", "script line 3: read needs the count"},
        {"looks counted\nread 2 5\n", "script line 2: read needs its clock as +MICROSECONDS"},
        {"wait 1\nread 2 +5\n", "script line 2: read belongs in a script on the game's looks"},
        {"looks counted\nlook 1 +-5\n", "script line 2: look needs its clock"},
        {"looks counted\nlook 1 +86400000001\n", "script line 2: look needs its clock"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        try {
            ParseScript(text);
            ADD_FAILURE() << "no error";
        } catch (const ScriptError& error) {
            EXPECT_EQ(std::string(error.what()).rfind(message, 0), 0u) << error.what();
        }
    }
    const Script script =
        ParseScript("looks counted\nclock 3.25\nlook 2\nclock 4.000001\nlook 1\nclock 7\n"
                    "look 4 +16001\ncalendar 2028-02-29 5\n");
    EXPECT_EQ(
        script.ClockSteps,
        (std::vector<ClockStep>{{0, 3'250'000}, {2, 4'000'001}, {3, 7'000'000}, {7, 7'016'001}}));
    EXPECT_EQ(script.EndMicroseconds, 7'016'001);
    EXPECT_EQ(script.EndLook, 7);
    ASSERT_TRUE(script.Calendar);
    EXPECT_EQ(script.Calendar->SecondOfDay, 5);
}

TEST(InputRecorderOpenTest, AFileThatCannotBeWrittenIsReported) {
    InputRecorder recorder;
    std::string failure;
    EXPECT_FALSE(recorder.Open("/nonexistent/folder/run.script", "headless", failure));
    EXPECT_NE(failure.find("cannot write the recording /nonexistent/folder/run.script"),
              std::string::npos)
        << failure;
    EXPECT_FALSE(recorder.Recording());
    recorder.NoteKey("a"); // noting without a file does nothing
    recorder.Finish();
}

} // namespace
} // namespace garmentia
