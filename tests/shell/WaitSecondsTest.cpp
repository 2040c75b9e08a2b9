/*
 * Runs WaitSeconds against the fake backend's clock and counts how often it yields.
 */
#include <gtest/gtest.h>

#include "platform/ScreenServices.h"
#include "shell/WaitSeconds.h"
#include "support/FailingFileLayer.h"
#include "support/FakeBackend.h"

using namespace garmentia;

namespace {

struct WaitFixture : ::testing::Test {
    FakeBackend backend;
    FailingFileLayer layer;
    ScreenServices services{backend, layer};
    GameState state;
};

TEST_F(WaitFixture, ZeroReturnsWithoutYielding) {
    WaitSeconds(state, services, 0.0);
    EXPECT_EQ(backend.Yields, 0);
}

TEST_F(WaitFixture, WaitsTheTimeYieldingBetweenReadings) {
    const double start = backend.ClockSeconds;
    WaitSeconds(state, services, 0.25);
    EXPECT_NEAR(backend.ClockSeconds - start, 0.25, 0.0011);
    EXPECT_GE(backend.Yields, 249);
}

TEST_F(WaitFixture, AClockPassingMidnightEndsTheWait) {
    // This is 0.05 s before the clock wraps from 86400 to 0, so about 50 yields of 1 ms reach
    // midnight; waiting the full five seconds would take about 5000.
    backend.ClockSeconds = 86399.95;
    WaitSeconds(state, services, 5.0);
    EXPECT_LT(backend.ClockSeconds, 0.01) << "ended just after midnight";
    EXPECT_LE(backend.Yields, 51);
}

} // namespace
