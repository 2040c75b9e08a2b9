/*
 * Checks that seconds turn into whole ten-thousandths and that Delay and PaceWait wait by the
 * clock of the fake backend. A wait yields, the yields move that clock, and the tests then compare
 * clock readings and yield counts. PaceWait hands its last reading to the next call through
 * state.Library.PaceWaitLastReading, so the order of calls within a test matters.
 */
#include "library/Timing.h"

#include "library/LibraryFixture.h"

namespace garmentia {
namespace {

TEST(FixedSecondsTest, LiteralsAndClockReadingsAreExactTenThousandths) {
    static_assert((0.1_sec).TenThousandths == 1000);
    static_assert((0.75_sec).TenThousandths == 7500);
    static_assert((3_sec).TenThousandths == 30000);
    static_assert((1.5_sec).TenThousandths == 15000);
    static_assert((0.0001_sec).TenThousandths == 1);
    // 863999999.5 ten-thousandths round up to 864000000, a whole day, which still fits in 32 bits.
    EXPECT_EQ(NearestFixedSeconds(86399.99995).TenThousandths, 864000000);
    EXPECT_EQ(NearestFixedSeconds(0.75).TenThousandths, 7500);
    // The drawing engine's pauses come as tenths divided by ten: 0.7 is 0.69999... in binary.
    for (int tenths = 0; tenths <= 1000; ++tenths)
        EXPECT_EQ(NearestFixedSeconds(tenths / 10.0).TenThousandths, tenths * 1000) << tenths;
}

using TimingTest = LibraryTest;

TEST_F(TimingTest, DelayWaitsTheTimeAndYieldsBetweenReadings) {
    const double start = Now();
    Delay(services, 0_sec);
    EXPECT_EQ(Now(), start);
    EXPECT_EQ(backend.Yields, 0);

    Delay(services, 0.75_sec);
    EXPECT_NEAR(Now() - start, 0.75, 0.0015); // the clock moves 1 ms a yield
    EXPECT_GE(backend.Yields, 749);
}

TEST_F(TimingTest, DelayOverMidnightEndsAtMidnight) {
    // Half a second is left before the clock wraps to 0, so a target of 86400.25 is out of reach:
    // the wait has to stop at the wrap, after 0.5 of its 0.75 seconds.
    backend.ClockSeconds = 86399.5;
    Delay(services, 0.75_sec);
    EXPECT_LT(Now(), 0.002);
    EXPECT_NEAR(backend.ElapsedClockSeconds, 0.5, 0.002);
}

TEST_F(TimingTest, PaceWaitKeepsAScreenUpSinceThePreviousReturn) {
    int counter = 0;
    PaceWait(state, services, 80, 0_sec, counter); // only notes the clock
    EXPECT_EQ(backend.Yields, 0);
    const double noted = Now();

    // A third of the interval passes here, which leaves the next call 1.0 of its 1.5 seconds to
    // wait.
    backend.Advance(0.5); // the work between the two calls
    PaceWait(state, services, 80, 1.5_sec, counter);
    EXPECT_NEAR(Now() - noted, 1.5, 0.002);
    EXPECT_EQ(counter, -999); // counts polls down, no further than -999
    EXPECT_EQ(state.Library.PaceWaitLastReading, NearestFixedSeconds(Now()).TenThousandths);

    backend.Advance(2.0); // slower work than the interval: no wait at all
    const int yields = backend.Yields;
    PaceWait(state, services, 80, 1.5_sec, counter);
    EXPECT_EQ(backend.Yields, yields);
    EXPECT_EQ(counter, 0);
}

TEST_F(TimingTest, PaceWaitWithACounterShowsTheIntervalAndPutsTheCursorBack) {
    struct Case {
        int LineWidth;
        FixedSeconds Interval;
        int Row, Column;
        std::string Shown;
    };
    // Three decimals are shown, so 12.3456 rounds to 12.346; 123.000 is too wide for the field and
    // gets a leading %.
    for (const Case& c :
         {Case{80, 0.75_sec, 25, 70, "[ 0.750]"}, Case{40, 12.3456_sec, 24, 32, "[12.346]"},
          Case{80, 123_sec, 25, 70, "[%123.000]"}}) {
        services.Screen.Locate(3, 7);
        int counter = 1;
        // Puts the previous return exactly one interval back, so nothing is left to wait and the
        // counter ends at 0.
        state.Library.PaceWaitLastReading =
            NearestFixedSeconds(Now()).TenThousandths - c.Interval.TenThousandths;
        PaceWait(state, services, c.LineWidth, c.Interval, counter);
        EXPECT_EQ(ReadTextRow(services.Screen, c.Row, c.Column,
                              c.Column + static_cast<int>(c.Shown.size()) - 1),
                  c.Shown);
        EXPECT_EQ(services.Screen.CursorRow(), 3);
        EXPECT_EQ(services.Screen.CursorColumn(), 7);
        EXPECT_EQ(counter, 0);
    }
}

} // namespace
} // namespace garmentia
