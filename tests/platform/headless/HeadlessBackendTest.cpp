#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ErrorTrap.h"
#include "platform/ScreenServices.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/FailingFileLayer.h"

namespace garmentia {
namespace {

struct Headless {
    explicit Headless(std::string_view script, HeadlessSettings settings = {})
        : Backend(ParseScript(script), std::move(settings)) {
        Backend.Connect(Services);
    }
    HeadlessBackend Backend;
    FailingFileLayer Files;
    // Declared last because it is built from references to the two members above; Connect then
    // runs with all three in place.
    ScreenServices Services{Backend, Files};
};

TEST(HeadlessBackendTest, VirtualClockStartsAtTenOnTheFifteenthOfJune) {
    Headless run("");
    EXPECT_EQ(run.Services.Clock(), 36000.0);
    EXPECT_EQ(run.Services.DateText(), "06-15-2027");
    EXPECT_EQ(run.Services.TimeText(), "10:00:00");
    for (int i = 0; i < 200; ++i)
        run.Services.PollInput(); // 200 mouse polls: 4 ms
    for (int i = 0; i < 3; ++i) {
        run.Services.Yield(); // 1 ms each, for a game that watches the clock
        run.Services.Elapsed();
    }
    EXPECT_EQ(run.Backend.Clock().ElapsedMicroseconds(), 7000);
    EXPECT_DOUBLE_EQ(run.Services.Elapsed(), 0.007);
    EXPECT_DOUBLE_EQ(run.Services.Clock(), 36000.007);
}

TEST(HeadlessBackendTest, MidnightTurnsTheDateAndTheYear) {
    HeadlessSettings settings;
    settings.Start = {86399, std::chrono::year{2027} / 12 / 31};
    Headless run("wait 100", settings);
    EXPECT_EQ(run.Services.TimeText(), "23:59:59");
    while (run.Services.Elapsed() < 1.4995)
        run.Services.Yield();
    EXPECT_DOUBLE_EQ(run.Services.Clock(), 0.5);
    EXPECT_EQ(run.Services.TimeText(), "00:00:00");
    EXPECT_EQ(run.Services.DateText(), "01-01-2028");
    EXPECT_EQ(run.Services.Elapsed(), 1.5); // the monotonic clock does not wrap
}

TEST(HeadlessBackendTest, DeliversOneDueEventPerCall) {
    Headless run("key a\nkey Ctrl+Up\nwait 0.01\nmouse 5 6\npress right\n");
    EXPECT_EQ(run.Services.ReadKey(), "a");
    // Built from a list of characters, as a plain literal would be cut off at its leading zero.
    EXPECT_EQ(run.Services.ReadKey(), (std::string{'\0', static_cast<char>(141)}));
    // The mouse moves at 10 ms, not before.
    while (run.Services.Elapsed() < 0.0095)
        run.Services.Yield();
    EXPECT_EQ(run.Services.Mouse.X, 0);
    run.Services.PollInput();
    EXPECT_EQ(run.Services.Mouse.X, 5);
    EXPECT_EQ(run.Services.Mouse.Y, 6);
    EXPECT_EQ(run.Services.Mouse.ButtonMask, 0);
    // The press was due together with the move, but takes a second call because one call delivers
    // one event.
    run.Services.PollInput();
    EXPECT_EQ(run.Services.Mouse.ButtonMask, 2);
    while (run.Services.Elapsed() < 0.0599)
        run.Services.Yield();
    EXPECT_EQ(run.Services.Mouse.ButtonMask, 2); // held 50 ms
    run.Services.Yield();
    EXPECT_EQ(run.Services.Mouse.ButtonMask, 0);
}

TEST(HeadlessBackendTest, RunEndsAVirtualMinuteAfterTheScript) {
    Headless run("wait 1.5\nend\n");
    try {
        // Only GameEnded leaves this loop. The script lasts 1.5 s and the minute after it 60 s,
        // hence 61.5 s on the clock.
        for (;;)
            run.Services.Yield();
    } catch (const GameEnded& ended) {
        EXPECT_EQ(ended.ExitStatus, 0);
    }
    EXPECT_EQ(run.Backend.Clock().ElapsedMicroseconds(), 61'500'000);
}

// A game that only waits for input takes nothing from the clock, so the rounds it idles
// through are skipped in bulk; it still meets every event (and the end of the run) at the
// time that it would round by round: the rounds here of two polls and a yield, as the main
// loop's, once watching the clock and once not.
TEST(HeadlessBackendTest, IdleRoundsAreSkippedYetMeetEachEventOnTime) {
    const std::string script = "wait 1200\nkey a\nwait 0.0105\nkey b\nwait 600\nkey c\n";
    struct Arrival {
        std::int64_t Microseconds;
        std::string Key;
        bool operator==(const Arrival&) const = default;
    };
    std::vector<Arrival> arrivals[2];
    long rounds[2] = {0, 0};
    for (int watching = 0; watching < 2; ++watching) {
        Headless run(script);
        try {
            for (;;) {
                run.Services.PollInput();
                if (const std::string key = run.Services.ReadKey(); !key.empty())
                    arrivals[watching].push_back({run.Backend.Clock().ElapsedMicroseconds(), key});
                if (watching) run.Services.Elapsed();
                ++rounds[watching];
            }
        } catch (const GameEnded& ended) {
            arrivals[watching].push_back({run.Backend.Clock().ElapsedMicroseconds(), "end"});
        }
    }
    ASSERT_EQ(arrivals[0].size(), 4u);
    EXPECT_EQ(arrivals[0], arrivals[1]);
    EXPECT_GT(arrivals[0][2].Microseconds, 1'800'000'000);
    EXPECT_LT(rounds[0], 100) << "idle rounds were stepped one by one";
    EXPECT_GT(rounds[1], 1'700'000);
}

TEST(HeadlessBackendTest, MouseIsInstalledUnlessLeftOut) {
    EXPECT_TRUE(Headless("").Services.Mouse.Installed);
    HeadlessSettings settings;
    settings.MouseInstalled = false;
    EXPECT_FALSE(Headless("", settings).Services.Mouse.Installed);
}

} // namespace
} // namespace garmentia
