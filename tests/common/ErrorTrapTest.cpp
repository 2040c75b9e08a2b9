/*
 * Checks what Guard does with a failure number: with no trap alive it throws GameEnded, and while
 * an ErrorTrap lives it records the number in the state and returns it. The trap's scope sets the
 * stretch, so the tests use inner braces to end it.
 */
#include <gtest/gtest.h>

#include "common/ErrorTrap.h"
#include "platform/Errors.h"
#include "shell/GameState.h"

using namespace garmentia;

TEST(ErrorTrap, OffEndsTheGameWithThePlatformReport) {
    GameState state;
    try {
        Guard(state, FileNotFound);
        FAIL() << "an untrapped failure must end the game";
    } catch (const GameEnded& ended) {
        EXPECT_STREQ(ended.what(), "File not found");
        EXPECT_NE(ended.ExitStatus, 0);
    }
    EXPECT_EQ(state.ErrorCode, 0);
}

TEST(ErrorTrap, WhileOneLivesTheNumberIsRecordedAndTheGameGoesOn) {
    GameState state;
    {
        const ErrorTrap trap(state);
        EXPECT_EQ(Guard(state, InputPastEnd), InputPastEnd);
        EXPECT_EQ(state.ErrorCode, InputPastEnd);
        EXPECT_EQ(Guard(state, NoError), NoError);
        EXPECT_EQ(state.ErrorCode, InputPastEnd) << "success leaves the recorded number";
    }
    EXPECT_FALSE(state.Trap.On()) << "the stretch ends with the trap";
    EXPECT_THROW(Guard(state, FileNotFound), GameEnded);
}

// A plain flag cleared by the inner trap's destructor would fail here, because the outer stretch
// has not ended yet.
TEST(ErrorTrap, AnInnerTrapLeavesTheOuterOneOn) {
    GameState state;
    {
        const ErrorTrap outer(state);
        { const ErrorTrap inner(state); }
        EXPECT_TRUE(state.Trap.On());
        EXPECT_EQ(Guard(state, FileNotFound), FileNotFound);
    }
    EXPECT_FALSE(state.Trap.On());
}

// Unwinding destroys the trap before the handler runs, so no explicit reset is needed.
TEST(ErrorTrap, AGameEndingInsideAStretchLeavesTheTrapOff) {
    GameState state;
    try {
        const ErrorTrap trap(state);
        throw GameEnded(1, "ended");
    } catch (const GameEnded&) {
    }
    EXPECT_FALSE(state.Trap.On());
}
