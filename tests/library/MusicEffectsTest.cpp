/*
 * Checks the short sound effects by the exact list of frequency and length pairs they send to the
 * audio log. The alert is also timed on the virtual clock, and the pitch tone is run over a table
 * of numbers because it rewrites the number it is given. Levels at or below zero must leave both
 * the log and that number alone.
 */
#include <gtest/gtest.h>

#include "library/MusicEffects.h"
#include "support/SoundTestRig.h"

using namespace garmentia;

namespace {

class MusicEffects : public SoundTestRig {};

TEST_F(MusicEffects, AlertSoundPlaysTheWarningSequence) {
    AlertSound(state, services, SoundOnLevel);
    ExpectPlayed({{2700, 0.1},
                  {32000, 0.3},
                  {2000, 1.2},
                  {32000, 0.7},
                  {2500, 1.2},
                  {32000, 0.7},
                  {2000, 1.2},
                  {32000, 0.7},
                  {2500, 1.2},
                  {32000, 0.7}});
    // The lengths above add up to 8 ticks: 0.1 + 0.3 + 4 * (1.2 + 0.7).
    EXPECT_GE(backend.ElapsedClockSeconds, 8.0 / 18.2) << "foreground: the call waits";
}

TEST_F(MusicEffects, NothingSoundsAtOrBelowLevelZero) {
    for (float level : {0.0f, -1.0f}) {
        int pitch = -60;
        AlertSound(state, services, level);
        PitchTone(state, services, level, pitch);
        BeepTimes(state, services, level, 3.0f);
        ClickTimes(state, services, level, 3.0f);
        EXPECT_EQ(pitch, -60) << "a silent call leaves the number alone";
    }
    EXPECT_TRUE(Played().empty());
}

// With n as the pitch without its sign, held to at most 55, the low tone is 50 + n and the high
// one 37 + 50 * n. So -7 gives 57 and 387 and comes back as 7, while -60 is held to 55 and gives
// 105 and 2787.
struct PitchCase {
    int Pitch;
    double LowHz;
    double HighHz;
    int PitchAfter;
};

class PitchTones : public MusicEffects, public testing::WithParamInterface<PitchCase> {};

TEST_P(PitchTones, PlayBlipAndRisingToneAndKeepTheNumberInRange) {
    int pitch = GetParam().Pitch;
    PitchTone(state, services, 2.0f, pitch);
    ExpectPlayed({{GetParam().LowHz, 0.3}, {GetParam().HighHz, 1.5}});
    EXPECT_EQ(pitch, GetParam().PitchAfter);
}

INSTANTIATE_TEST_SUITE_P(MusicEffects, PitchTones,
                         testing::Values(PitchCase{-60, 105, 2787, 55}, PitchCase{-7, 57, 387, 7},
                                         PitchCase{0, 50, 37, 0}, PitchCase{23, 73, 1187, 23},
                                         PitchCase{55, 105, 2787, 55},
                                         PitchCase{32767, 105, 2787, 55}));

TEST_F(MusicEffects, BeepsAndClicksRepeatWholeCounts) {
    // A count of 2.5 gives two beeps and 0.5 gives none; the single click shows that a level as
    // low as 0.1 still sounds.
    BeepTimes(state, services, 2.0f, 2.5f);
    ClickTimes(state, services, 0.1f, 1.0f);
    BeepTimes(state, services, 2.0f, 0.5f);
    ClickTimes(state, services, 2.0f, 0.0f);
    ExpectPlayed({{2000, 0.8}, {32000, 1.4}, {2000, 0.8}, {32000, 1.4}, {2100, 0.3}, {32000, 1.0}});
}

} // namespace
