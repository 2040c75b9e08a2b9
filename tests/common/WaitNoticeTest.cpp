/*
 * Switches the wait notice on and off through a flag the caller owns, and looks for ink in single
 * text cells of row 43. The first pair of toggles leaves the bar printed; the second pair then has
 * to bring back that same page, pixel for pixel.
 */
#include <gtest/gtest.h>

#include "common/WaitNotice.h"
#include "support/ScreenPages.h"
#include "support/TestRig.h"

using namespace garmentia;

namespace {

// Whether any pixel of a text cell on the active page differs from attribute 0.
bool CellHasInk(const Display& screen, int row, int column) {
    const std::uint8_t* page = screen.PageData(screen.ActivePage());
    // Rows and columns count from 1: cell (43, 34) covers y 336 to 343 and x 264 to 271.
    for (int y = 8 * (row - 1); y < 8 * row; ++y) {
        for (int x = 8 * (column - 1); x < 8 * column; ++x) {
            if (page[y * Display::Width + x] != 0) return true;
        }
    }
    return false;
}

struct WaitNotice : ::testing::Test, TestRig {};

TEST_F(WaitNotice, ShowsTheNoticeInsideTheBarThenRestoresTheBar) {
    ShowGraphicsScreen();
    int flag = 0;

    ToggleWaitNotice(state, services, flag);
    EXPECT_EQ(flag, 1);
    EXPECT_TRUE(CellHasInk(services.Screen, 43, 34)) << "P of Please Wait!";
    EXPECT_TRUE(CellHasInk(services.Screen, 43, 45)) << "its final !";
    // Columns 33 and 46 are the direct neighbours of the notice, which fills 34 to 45.
    for (int column : {6, 20, 33, 46, 60, 74}) {
        EXPECT_FALSE(CellHasInk(services.Screen, 43, column)) << "column " << column;
    }

    ToggleWaitNotice(state, services, flag);
    EXPECT_EQ(flag, 0);
    const ScreenPage afterToggles = CopyFirstPage(services.Screen);
    ToggleWaitNotice(state, services, flag); // notice over the printed bar
    EXPECT_TRUE(CellHasInk(services.Screen, 43, 5)) << "the bar's opening bracket stays";
    EXPECT_TRUE(CellHasInk(services.Screen, 43, 75)) << "the bar's closing bracket stays";
    ToggleWaitNotice(state, services, flag);
    EXPECT_TRUE(SameFirstPage(afterToggles, services.Screen))
        << "showing and taking the notice away leaves the bar exactly as it was";
    // Later printing uses the current foreground, so the toggles must hand back the scheme's
    // colour.
    EXPECT_EQ(services.Screen.Foreground(), state.ColourSchemes[0].Foreground);
}

} // namespace
