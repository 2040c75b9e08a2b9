/*
 * Runs the mouse driver routines against a simulated device whose fields the tests write directly.
 * Init sets up the device and runs MouseInit; the result, kept in state.MousePresent, decides
 * whether the later calls answer. Each test then changes the position, the range or the buttons
 * and reads them back through the driver calls. The button tests change the mask from the
 * backend's OnPoll hook, so their timing is counted in polls of the driver and not in seconds.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "input/MouseDriver.h"
#include "shell/GameState.h"
#include "support/TestRig.h"

using namespace garmentia;

namespace {

struct MouseFixture : ::testing::Test, TestRig {
    // May be called again within a test: it resets the driver but hands in the presence found
    // before, since MouseInit can keep the caller's value.
    void Init(bool installed, int buttonCount = 2) {
        services.Mouse.Installed = installed;
        services.Mouse.ButtonCount = buttonCount;
        state.MousePresent = MouseInit(state, services, state.MousePresent);
    }
    Point Position() { return MouseGetPosition(state, services); }
};

TEST_F(MouseFixture, DetectsTheDriverByItsVectorAndReset) {
    struct Case {
        bool Installed;
        int ButtonCount, CallerPresent, Present;
    };
    // The button count becomes the result as it stands, -1 included. A count of 0 leaves the
    // caller's value: with 7 passed in, 7 comes back.
    for (const Case& c : {Case{false, 2, 0, 0}, Case{true, 2, 0, 2}, Case{true, -1, 0, -1},
                          Case{true, 3, 0, 3}, Case{true, 0, 7, 7}}) {
        SCOPED_TRACE(std::to_string(c.Installed) + " " + std::to_string(c.ButtonCount));
        // VectorTested is recorded in the state, so each case needs a new one; a reused state
        // would still hold the flag from the case before.
        GameState fresh;
        services.Mouse.Installed = c.Installed;
        services.Mouse.ButtonCount = c.ButtonCount;
        EXPECT_EQ(MouseInit(fresh, services, c.CallerPresent), c.Present);
        EXPECT_TRUE(fresh.MouseDriver.VectorTested);

        // The simulated interrupt vector has to agree with the device: zero without a driver,
        // otherwise pointing at code whose first byte is not an interrupt return.
        const InterruptVector vector = ReadInterruptVector(services, MouseInterruptNumber);
        EXPECT_EQ(vector.Segment != 0 || vector.Offset != 0, c.Installed);
        if (c.Installed) {
            EXPECT_NE(PeekByte(services, vector.Segment, vector.Offset), InterruptReturnOpcode);
        }
    }
}

TEST_F(MouseFixture, PositionsAreConfinedToTheRange) {
    Init(true);
    EXPECT_EQ(Position(), (Point{320, 175})) << "the reset centres the position";
    // The limits come as Y before X: low Y, low X, high Y, high X. Here X may run from 2 to 622
    // and Y from 2 to 320, so 700, -5 ends at 622, 2.
    MouseBorder(state, services, 2, 2, 320, 622);
    MouseSetPosition(state, services, 700, -5);
    EXPECT_EQ(Position(), (Point{622, 2}));
    // Writing the device fields goes round MouseSetPosition, so this shows that reading a position
    // confines it as well.
    services.Mouse.X = -40;
    services.Mouse.Y = 400;
    EXPECT_EQ(Position(), (Point{2, 320})) << "device movement is confined too";
    services.Mouse.X = 100;
    services.Mouse.Y = 200;
    EXPECT_EQ(ConfinedPosition(services.Mouse), (Point{100, 200}));

    MouseBorder(state, services, 300, 600, 10, 20); // reversed limits are swapped
    EXPECT_EQ(Position(), (Point{100, 200}));
    // After the swap X runs from 20 to 600 and Y from 10 to 300, so 0, 349 becomes 20, 300.
    MouseSetPosition(state, services, 0, 349);
    EXPECT_EQ(Position(), (Point{20, 300}));

    // Under the range set above, 639 would be cut to 600.
    Init(true);
    services.Mouse.X = 639;
    EXPECT_EQ(Position().X, 639) << "a reset restores the whole screen as range";
}

TEST_F(MouseFixture, WithoutADriverNothingAnswers) {
    Init(false);
    EXPECT_EQ(state.MousePresent, 0);
    // The device itself is given a position and a pressed button, so the zeros below come from the
    // missing driver and not from an idle device.
    services.Mouse.X = 50;
    services.Mouse.ButtonMask = 1;
    EXPECT_EQ(Position(), (Point{0, 0}));
    MouseSetPosition(state, services, 300, 100);
    EXPECT_EQ(services.Mouse.X, 50);
    // Repeated because a press can be reported by a later call than the one during which it began.
    for (int call = 0; call < 3; ++call) {
        const MousePress press = MouseButtons(state, services);
        EXPECT_EQ(press.Left + press.Middle + press.Right + press.Mask, 0);
    }
}

// The buttons held at each poll of the driver: runs of (first poll, mask); none after.
using ButtonScript = std::vector<std::pair<int, int>>;

struct ButtonCase {
    std::string Name;
    ButtonScript Script;
    int LastPoll;
    std::vector<int> Reports;
    int FirstReportPoll; // within a few polls: blocks of 200 polls end where they end
};

class MouseButtonReports : public MouseFixture, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(MouseButtonReports, OneReportPerPressWithEveryButtonSeen) {
    const ButtonCase& c = GetParam();
    Init(true);
    // The mask is worked out anew at each poll: the last run already reached wins, and past
    // LastPoll nothing is held. With {3, 1}, {30, 0}, {60, 2}, poll 45 gives 0 and poll 60 gives
    // 2.
    backend.OnPoll = [&](ScreenServices& s) {
        s.Mouse.ButtonMask = 0;
        if (backend.Polls > c.LastPoll) return;
        for (const auto& [firstPoll, mask] : c.Script) {
            if (backend.Polls >= firstPoll) s.Mouse.ButtonMask = mask;
        }
    };
    std::vector<int> reports;
    int firstReportPoll = 0;
    // The script's poll numbers count from here, whatever Init has used up.
    backend.Polls = 0;
    // One call can take many polls, so the loop is bounded by polls and not by calls. It runs on
    // past the final release to catch a report that arrives late or twice.
    while (backend.Polls <= c.LastPoll + 5) {
        const MousePress press = MouseButtons(state, services);
        // The mask has left as 1, right as 2 and middle as 4, so a mask of 3 means left and right
        // together.
        EXPECT_EQ(press.Left | (press.Right << 1) | (press.Middle << 2), press.Mask);
        if (press.Mask != 0) reports.push_back(press.Mask);
        if (press.Mask != 0 && firstReportPoll == 0) firstReportPoll = backend.Polls;
    }
    EXPECT_EQ(reports, c.Reports);
    // A press at poll 3 that is held is expected near 205, after one block of 200 polls. Where the
    // button is let go and another pressed within that block, the joint report is expected near
    // 605, after the release at 500.
    EXPECT_NEAR(firstReportPoll, c.FirstReportPoll, 5);
}

// Every press starts at poll 3: the closing read of the first armed call, which found no
// button; the press must still be reported by the next call.
INSTANTIATE_TEST_SUITE_P(
    Mouse, MouseButtonReports,
    ::testing::Values(ButtonCase{"BothInOneBlockGiveMask3", {{3, 1}, {40, 3}}, 400, {3}, 205},
                      ButtonCase{"HoldingGivesOneReport", {{3, 1}}, 2000, {1}, 205},
                      ButtonCase{"ANewPressAfterAFullReleaseIsReportedAgain",
                                 {{3, 2}, {500, 0}, {600, 4}},
                                 900,
                                 {2, 4},
                                 205},
                      ButtonCase{"ReleaseAndOtherPressWithinTheBlockGiveBoth",
                                 {{3, 1}, {30, 0}, {60, 2}},
                                 500,
                                 {3},
                                 605},
                      ButtonCase{"ALateSecondButtonWaitsForItsOwnPress",
                                 {{3, 1}, {300, 0}, {320, 2}},
                                 700,
                                 {1, 2},
                                 205}),
    [](const ::testing::TestParamInfo<ButtonCase>& info) { return info.param.Name; });

TEST_F(MouseFixture, TheDriverCursorIsShownAndHiddenOnlyWhenItShouldBe) {
    Init(true);
    MouseHide(state, services);
    EXPECT_FALSE(services.Mouse.DriverCursorShown);
    MouseShow(state, services);
    EXPECT_TRUE(services.Mouse.DriverCursorShown);
    // The state keeps its own flag beside the device's cursor; both have to change together.
    EXPECT_EQ(state.MouseDriver.CursorShown, 1);
    MouseHide(state, services);
    EXPECT_FALSE(services.Mouse.DriverCursorShown);
    EXPECT_EQ(state.MouseDriver.CursorShown, 0);

    Init(true, -1); // present -1: shown as a mouse, but hiding asks for a positive count
    MouseShow(state, services);
    MouseHide(state, services);
    EXPECT_TRUE(services.Mouse.DriverCursorShown);
}

} // namespace
