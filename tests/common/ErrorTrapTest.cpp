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

TEST(ErrorTrap, OnRecordsTheNumberAndGoesOn) {
    GameState state;
    ErrorTrapOn(state);
    EXPECT_EQ(Guard(state, InputPastEnd), InputPastEnd);
    EXPECT_EQ(state.ErrorCode, InputPastEnd);
    EXPECT_EQ(Guard(state, NoError), NoError);
    EXPECT_EQ(state.ErrorCode, InputPastEnd) << "success leaves the recorded number";
}
