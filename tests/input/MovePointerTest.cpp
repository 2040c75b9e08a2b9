#include <gtest/gtest.h>

#include <string>

#include "input/MouseDriver.h"
#include "input/MovePointer.h"
#include "shell/GameState.h"
#include "support/FailingFileLayer.h"
#include "support/FakeBackend.h"

using namespace garmentia;

namespace {

struct MovePointerFixture : ::testing::Test {
    FakeBackend backend;
    FailingFileLayer layer;
    ScreenServices services{backend, layer};
    GameState state;

    void PlugInMouse() {
        services.Mouse.Installed = true;
        state.MousePresent = MouseInit(state, services, state.MousePresent);
        ASSERT_NE(state.MousePresent, 0);
    }
    // One move from `at`, as the loops that wait for input make it.
    PointerMove Move(int key, Point at, int step = 1) {
        return MovePointer(state, services, key, step, at);
    }
    Point MousePosition() { return MouseGetPosition(state, services); }
};

struct KeyCase {
    int Key;
    const char* Name;
    int StepsX, StepsY; // plain keys: multiples of the step
    int FixedX, FixedY; // Ctrl keys: pixels whatever the step
};

constexpr KeyCase KeyTable[] = {
    {327, "Up", 0, -1, 0, 0},           {335, "Down", 0, 1, 0, 0},
    {330, "Left", -1, 0, 0, 0},         {332, "Right", 1, 0, 0, 0},
    {326, "Home", -1, -1, 0, 0},        {328, "PgUp", 1, -1, 0, 0},
    {334, "End", -1, 1, 0, 0},          {336, "PgDn", 1, 1, 0, 0},
    {396, "Ctrl+Up", 0, 0, 0, -15},     {400, "Ctrl+Down", 0, 0, 0, 15},
    {370, "Ctrl+Left", 0, 0, -20, 0},   {371, "Ctrl+Right", 0, 0, 20, 0},
    {374, "Ctrl+Home", 0, 0, -20, -15}, {387, "Ctrl+PgUp", 0, 0, 20, -15},
    {372, "Ctrl+End", 0, 0, -20, 15},   {373, "Ctrl+PgDn", 0, 0, 20, 15},
};

TEST_F(MovePointerFixture, EveryMovementKeyMovesByItsStepOrItsFixedAmount) {
    for (const KeyCase& c : KeyTable)
        for (int step : {1, 7}) {
            SCOPED_TRACE(std::string(c.Name) + " step " + std::to_string(step));
            const PointerMove move = Move(c.Key, {300, 150}, step);
            EXPECT_EQ(move.Result, MovedByKey);
            EXPECT_EQ(move.At,
                      (Point{300 + c.StepsX * step + c.FixedX, 150 + c.StepsY * step + c.FixedY}));
        }
}

TEST_F(MovePointerFixture, AStepOfZeroMovesAsOne) {
    EXPECT_EQ(Move(332, {10, 10}, 0).At, (Point{11, 10}));
    EXPECT_EQ(Move(374, {30, 30}, 0).At, (Point{10, 15})) << "Ctrl keys ignore the step";
}

TEST_F(MovePointerFixture, OtherKeysLeaveThePositionAndReportNoMove) {
    // Neighbours of the table's codes, one-byte keys, and the scan codes of keypad keys
    // that are not movement keys (Ins 337, Del 338, Ctrl+Ins/Del 401/402).
    for (int key : {0,   13,  27,  65,  255, 256, 325, 329, 331, 333, 337,
                    338, 369, 375, 386, 388, 395, 397, 399, 401, 402}) {
        const PointerMove move = Move(key, {300, 150});
        EXPECT_EQ(move.Result, NotAMovementKey) << key;
        EXPECT_EQ(move.At, (Point{300, 150})) << key;
    }
}

TEST_F(MovePointerFixture, PositionsAreClampedToTheScreenNeverWrapped) {
    struct Case {
        int Key, X, Y, ExpectX, ExpectY;
    };
    for (const Case& c :
         {Case{374, 5, 4, 0, 0}, Case{373, 630, 340, 639, 349}, Case{330, 0, 100, 0, 100},
          Case{327, 100, 0, 100, 0}, Case{332, 639, 100, 639, 100}, Case{335, 100, 349, 100, 349},
          Case{13, -50, 900, 0, 349}}) {
        EXPECT_EQ(Move(c.Key, {c.X, c.Y}).At, (Point{c.ExpectX, c.ExpectY})) << c.Key;
    }
}

TEST_F(MovePointerFixture, AnIdlePollFollowsTheMouseOnlyWhenItMoved) {
    PlugInMouse();
    services.Mouse.X = 200;
    services.Mouse.Y = 120;
    PointerMove move = Move(0, {300, 150});
    EXPECT_EQ(move.Result, FollowedMouse);
    EXPECT_EQ(move.At, (Point{200, 120}));

    move = Move(0, move.At);
    EXPECT_EQ(move.Result, NotAMovementKey) << "a mouse standing still changes nothing";
    EXPECT_EQ(move.At, (Point{200, 120}));
}

TEST_F(MovePointerFixture, WithoutAMouseAnIdlePollChangesNothing) {
    services.Mouse.X = 200; // a device the game found no driver for
    const PointerMove move = Move(0, {300, 150});
    EXPECT_EQ(move.Result, NotAMovementKey);
    EXPECT_EQ(move.At, (Point{300, 150}));
}

TEST_F(MovePointerFixture, MovementKeysTakeTheMouseAlongBeforeClamping) {
    PlugInMouse();
    MouseBorder(state, services, 2, 2, 320, 622);
    const PointerMove move = Move(371, {300, 150});
    EXPECT_EQ(MousePosition(), (Point{320, 150}));
    EXPECT_EQ(Move(0, move.At).Result, NotAMovementKey)
        << "the next poll continues from the key's place";

    // Past the screen: the driver gets the unclamped place and confines it to its range.
    EXPECT_EQ(Move(373, {630, 345}).At, Display::LastPoint);
    EXPECT_EQ(MousePosition(), (Point{622, 320}));

    // Any two-byte key hands the pointer's place to the mouse, one that moves nothing too;
    // a one-byte key leaves the mouse alone.
    MouseSetPosition(state, services, 100, 100);
    (void)Move(13, {300, 150});
    EXPECT_EQ(MousePosition(), (Point{100, 100}));
    EXPECT_EQ(Move(337, {300, 150}).At, (Point{300, 150}));
    EXPECT_EQ(MousePosition(), (Point{300, 150}));
}

} // namespace
