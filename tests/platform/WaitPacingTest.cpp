// The window and the page read their devices at most once a millisecond, and let a wait last
// until the next event only once input and drawing have been quiet for a while: too eager a
// quiet wait makes a busy game stutter, too late a one keeps an idle game awake.
#include <gtest/gtest.h>

#include "platform/WaitPacing.h"

namespace garmentia {
namespace {

constexpr double QuietAfter = WaitPacing::QuietAfterSeconds;

TEST(WaitPacingTest, ReadsTheDevicesOnceAMillisecondAtMost) {
    WaitPacing pacing;
    EXPECT_TRUE(pacing.TakeReading(0.0));
    EXPECT_FALSE(pacing.TakeReading(0.0009));
    EXPECT_TRUE(pacing.TakeReading(0.001));
    EXPECT_FALSE(pacing.TakeReading(0.001)) << "a reading counts as taken";
}

TEST(WaitPacingTest, WaitsLongOnlyAfterQuietInputAndScreen) {
    Display screen;
    WaitPacing pacing;
    EXPECT_FALSE(pacing.Quiet(QuietAfter - 0.01)) << "the start counts as busy";
    EXPECT_TRUE(pacing.Quiet(QuietAfter));

    pacing.NoteReading(true, screen, 1.0);
    EXPECT_FALSE(pacing.Quiet(1.0 + QuietAfter - 0.01)) << "input came";
    EXPECT_TRUE(pacing.Quiet(1.0 + QuietAfter));

    screen.SetGraphicsMode(0, 0);
    pacing.NoteReading(false, screen, 2.0);
    EXPECT_FALSE(pacing.Quiet(2.0 + QuietAfter - 0.01)) << "the screen changed";

    pacing.NoteReading(false, screen, 2.0 + QuietAfter);
    EXPECT_TRUE(pacing.Quiet(2.0 + QuietAfter)) << "a change counts once";
}

} // namespace
} // namespace garmentia
