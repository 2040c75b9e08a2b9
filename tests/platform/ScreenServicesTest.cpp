/*
 * Drives ScreenServices through a test backend and checks sound, music events, keys, line input,
 * random numbers and machine facts. Time is the backend's own clock, which moves on as the
 * services yield, so the tests read the length of a wait from it. A yield can also poll the
 * backend, and a test's OnPoll hook puts keys in the queue there. The fixture builds a new rig for
 * each test, so no queue, seed or cursor is left from the one before.
 */
#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "platform/Errors.h"
#include "support/ScreenPages.h"
#include "support/TestRig.h"

namespace garmentia {
namespace {

class ScreenServicesTest : public ::testing::Test, public TestRig {
  protected:
    // Mixed case lets the last test see that the command line comes back in capitals.
    ScreenServicesTest() : TestRig("quiet Now") {}

    // Delivers one key of `typed` at each poll, as a quick typist would.
    void TypeAtPolls(std::deque<std::string> typed) {
        // The closure owns the keys still to come, so it is mutable and outlives this call. A
        // script for LineInput needs its "\r", as polls deliver nothing once the keys are used up.
        backend.OnPoll = [this, typed = std::move(typed)](ScreenServices& s) mutable {
            if (typed.empty()) return;
            const std::string key = typed.front();
            typed.pop_front();
            s.Keys.PushCode(key);
        };
    }
};

TEST_F(ScreenServicesTest, ForegroundSoundWaitsOnTheBackendClockAndErrorsDoNot) {
    EXPECT_EQ(services.Sound(440.0, 18.2), NoError);
    EXPECT_NEAR(backend.ElapsedClockSeconds, 1.0, 0.0015);
    const int yields = backend.Yields;
    EXPECT_NE(services.Sound(10.0, 18.2), NoError); // below what the speaker can take
    EXPECT_NE(services.Music("X9"), NoError);
    EXPECT_EQ(backend.Yields, yields);
}

TEST_F(ScreenServicesTest, MusicEventThresholdMustBeOneToThirtyTwo) {
    for (const auto& [threshold, expected] : {std::pair{0, IllegalFunctionCall},
                                              {1, NoError},
                                              {32, NoError},
                                              {33, IllegalFunctionCall}})
        EXPECT_EQ(services.SetMusicEvent(threshold, [] {}), expected) << threshold;
}

TEST_F(ScreenServicesTest, MusicEventRefillsWhenTheQueueRunsBelowTheThreshold) {
    int runs = 0;
    services.SetMusicEvent(5, [&] {
        ++runs;
        // At 120 quarter notes a minute each note lasts half a second, and the one sounding still
        // counts as pending: at 1.9 s notes 4 to 8 make five, at 2.1 s notes 5 to 8 make four.
        services.Music("MB T120 L4 N37 N38 N39 N40 N41 N42 N43 N44"); // 8 half-second notes
    });
    services.Yield();
    EXPECT_EQ(runs, 0); // events start switched off
    services.MusicEventOn();
    services.Yield();
    EXPECT_EQ(runs, 1);
    while (backend.ElapsedClockSeconds < 1.9)
        services.Yield(); // 5 notes still pending
    EXPECT_EQ(runs, 1);
    while (backend.ElapsedClockSeconds < 2.1)
        services.Yield(); // 4 left: below 5
    EXPECT_EQ(runs, 2);
    // Two refills make 16 notes, 8 s of music, so the queue falls below five again just after 6 s;
    // running on to 10 s shows that a switched-off event stays quiet.
    services.MusicEventOff();
    while (backend.ElapsedClockSeconds < 10.0)
        services.Yield();
    EXPECT_EQ(runs, 2);
}

TEST_F(ScreenServicesTest, MusicEventNeverRunsInsideACallOrInsideItself) {
    int depth = 0, deepest = 0, runs = 0;
    // The handler queues no music, so the event stays due while it runs; the service calls inside
    // would start it again if nesting were allowed, and deepest would reach 2.
    services.SetMusicEvent(1, [&] {
        ++runs;
        deepest = std::max(deepest, ++depth);
        services.Yield();
        services.ReadKey();
        services.Clock();
        --depth;
    });
    services.MusicEventOn();
    // Nothing is queued, so the event is due at every entry, yet a one-second tone's
    // thousand yields of waiting run it only once, at the entry of the call.
    EXPECT_EQ(services.Sound(440.0, 18.2), NoError);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(deepest, 1);
    services.Clock();
    EXPECT_EQ(runs, 2);
}

TEST_F(ScreenServicesTest, MusicEventRunsAgainAfterItsHandlerThrew) {
    int runs = 0;
    services.SetMusicEvent(1, [&] {
        // If the mark of a running handler outlived the throw, the next Yield would skip the event
        // and runs would stay at 1.
        if (++runs == 1) throw std::runtime_error("first");
    });
    services.MusicEventOn();
    EXPECT_THROW(services.Yield(), std::runtime_error);
    services.Yield();
    EXPECT_EQ(runs, 2);
}

TEST_F(ScreenServicesTest, ReadKeyYieldsOnlyWhenNoKeyWaits) {
    EXPECT_EQ(services.ReadKey(), "");
    EXPECT_EQ(backend.Yields, 1);
    EXPECT_EQ(backend.Polls, 1);
    services.Keys.PushScanCode(ScanCode::CtrlUp);
    EXPECT_EQ(services.ReadKey(), (std::string{'\0', static_cast<char>(141)}));
    EXPECT_EQ(backend.Yields, 1);
}

TEST_F(ScreenServicesTest, LineInputEchoesAndEditsUntilEnter) {
    // Enter must find just "xy": the three backspaces after "c" outnumber the letters left to
    // erase, and the spare one may not touch the "? " prompt.
    TypeAtPolls({"a", "b", "\b", "\x1b", std::string{'\0', 72}, "c", "\b", "\b", "\b", "x", "y",
                 "\r", "z"});
    services.Screen.Locate(3, 1);
    std::string line = "old";
    EXPECT_EQ(services.LineInput(line), NoError);
    EXPECT_EQ(line, "xy");

    Display expected;
    expected.Locate(3, 1);
    expected.Print("? xy", true);
    EXPECT_EQ(services.Screen.CursorRow(), 4);
    EXPECT_EQ(services.Screen.CursorColumn(), 1);
    EXPECT_TRUE(SameFirstPage(expected, services.Screen));
    EXPECT_EQ(services.ReadKey(), "z"); // what follows Enter is left for the next read
}

TEST_F(ScreenServicesTest, LineInputErasesEchoesAcrossTheRowEnd) {
    // "? " takes columns 78-79, so "a" lands on the last column and "b" wraps.
    services.Screen.Locate(5, 78);
    // The first backspace has to clear "b" at the start of row 6, the second "a" back on row 5.
    // "x" then takes column 80, and the comparison below would show anything left behind on row 6.
    TypeAtPolls({"a", "b", "\b", "\b", "x", "\r"});
    std::string line;
    services.LineInput(line);
    EXPECT_EQ(line, "x");

    Display expected;
    expected.Locate(5, 78);
    expected.Print("? x", true);
    EXPECT_EQ(services.Screen.CursorRow(), expected.CursorRow());
    EXPECT_TRUE(SameFirstPage(expected, services.Screen));
}

TEST_F(ScreenServicesTest, RandomStaysInRangeAndRepeatsForTheSameSeed) {
    services.Randomize(12345.0);
    std::vector<double> first;
    for (int i = 0; i < 10000; ++i) {
        const double r = services.Random();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        first.push_back(r);
    }
    // Up to nine repeats among the 10000 draws are let pass; a coarse generator or one with a
    // short cycle would give far more.
    EXPECT_GT(std::set<double>(first.begin(), first.end()).size(), 9990u);
    services.Randomize(12345.0);
    EXPECT_EQ(services.Random(), first[0]);
    services.Randomize(12345.5);
    EXPECT_NE(services.Random(), first[0]);
    services.SetSeedSalt(7);
    services.Randomize(12345.0);
    EXPECT_NE(services.Random(), first[0]);
}

TEST_F(ScreenServicesTest, KeyboardControllerTakesTheTypematicCommandThenARate) {
    // 0xF3 lets just one following byte be a rate, from 0 to 127; whether that byte is good or
    // bad, the next rate needs a new 0xF3.
    const std::vector<std::pair<std::vector<int>, std::vector<int>>> cases = {
        {{0xF3, 0}, {NoError, NoError}},
        {{0xF3, 127}, {NoError, NoError}},
        {{0xF3, 128}, {NoError, DeviceIoError}},
        {{0xF3, -1}, {NoError, DeviceIoError}},
        {{31}, {DeviceIoError}},                                      // a rate without the command
        {{0xF3, 200, 31}, {NoError, DeviceIoError, DeviceIoError}},   // a failed rate ends it
        {{0xF3, 31, 0xF3, 31}, {NoError, NoError, NoError, NoError}}, // and again
    };
    for (const auto& [bytes, results] : cases) {
        ScreenServices fresh(backend, files);
        for (std::size_t i = 0; i < bytes.size(); ++i)
            EXPECT_EQ(fresh.KeyboardControllerWrite(bytes[i]), results[i]) << i;
    }
}

TEST_F(ScreenServicesTest, MachineFactsFollowTheScreenAndCommandLine) {
    EXPECT_EQ(services.CommandLine(), "QUIET NOW");
    EXPECT_EQ(services.VideoMode(), 3);
    services.Screen.SetGraphicsMode(0, 0);
    EXPECT_EQ(services.VideoMode(), 16);
    backend.ClockSeconds = 86399.5;
    EXPECT_EQ(services.Clock(), 86399.5);
}

} // namespace
} // namespace garmentia
