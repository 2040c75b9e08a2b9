#include <gtest/gtest.h>

#include "platform/ButtonLatch.h"

namespace garmentia {
namespace {

// A click inside one pump shows down for that pump and up at the next; a release that
// never comes (focus lost) is made up, but a fresh press still shows down once.
TEST(ButtonLatchTest, ClicksWithinOnePumpAndLostReleases) {
    struct Case {
        const char* Name;
        int HeldBefore;   // down since an earlier pump
        int PressedNow;   // down and up again in this pump
        bool FocusLost;   // at the end of this pump
        int MaskThisPump; // what the driver sees now
        int MaskNextPump; // after the next pump begins
    };
    const Case cases[] = {
        {"quick click", 0, 1, false, 1, 0},
        {"held stays held", 2, 0, false, 2, 2},
        {"held then focus lost", 2, 0, true, 0, 0},
        {"quick click then focus lost", 0, 1, true, 1, 0},
        {"held and clicked then focus lost", 4, 1, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        MouseHardware mouse;
        ButtonLatch latch;
        latch.BeginPump(mouse);
        if (c.HeldBefore != 0) latch.Change(c.HeldBefore, true, mouse);
        latch.BeginPump(mouse);
        if (c.PressedNow != 0) {
            latch.Change(c.PressedNow, true, mouse);
            latch.Change(c.PressedNow, false, mouse);
        }
        if (c.FocusLost) latch.ReleaseAll(mouse);
        EXPECT_EQ(mouse.ButtonMask, c.MaskThisPump);
        latch.BeginPump(mouse);
        EXPECT_EQ(mouse.ButtonMask, c.MaskNextPump);
    }
}

} // namespace
} // namespace garmentia
