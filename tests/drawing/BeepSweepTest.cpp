/*
 * Checks which tones SweepSound and TripleBeep play for a given sound level and step. Each test
 * calls one of them and compares the audio log, as frequency and length in ticks, with tones
 * worked out by hand. At level 2 a sweep is a falling slide from 2200 Hz, one short blip at 3200
 * Hz and a rising slide from 1000 Hz; at level 1 it is three double beeps instead. The log grows
 * with each call, so a test that compares two calls clears it in between or counts on the sum.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "drawing/BeepSweep.h"
#include "support/SoundTestRig.h"

using namespace garmentia;

namespace {

class BeepSweep : public SoundTestRig {
  protected:
    // The tones of a slide: f, f +- step ..., each lasting 50 / f ticks.
    static void AddSlide(std::vector<PlayedTone>& tones, std::initializer_list<double> hz) {
        for (double f : hz)
            tones.push_back({f, 50.0 / f});
    }
};

const std::vector<PlayedTone> ThreeBeeps{{2000, 0.7},  {32000, 1.4}, {2000, 0.7},
                                         {32000, 1.4}, {2000, 0.7},  {32000, 1.4}};

TEST_F(BeepSweep, SweepAtLevelTwoFallsBlipsAndRises) {
    float level = 2.0f;
    float step = 10.0f;
    SweepSound(state, services, level, step);
    const std::vector<PlayedTone> played = Played();
    // Each slide covers 1200 Hz in steps of 10 with both ends included, 1200 / 10 + 1 = 121 tones,
    // and the blip stands between them: 121 + 1 + 121.
    ASSERT_EQ(played.size(), 243u);
    for (int i = 0; i < 121; ++i) {
        const double falling = 2200.0 - 10.0 * i;
        const double rising = 1000.0 + 10.0 * i;
        // The falling slide fills entries 0 to 120 and the blip is entry 121, so the rising one
        // starts at 122.
        EXPECT_EQ(played[static_cast<std::size_t>(i)].FrequencyHz, falling);
        EXPECT_NEAR(played[static_cast<std::size_t>(i)].Ticks, 50.0 / falling, 1e-9);
        EXPECT_EQ(played[static_cast<std::size_t>(122 + i)].FrequencyHz, rising);
    }
    EXPECT_EQ(played[121].FrequencyHz, 3200.0);
    EXPECT_NEAR(played[121].Ticks, 0.1, 1e-9);
    EXPECT_EQ(level, 2.0f);
}

// A step of zero would never reach the far end, so it must sound just like a step of ten.
TEST_F(BeepSweep, StepZeroSlidesByTen) {
    SweepSound(state, services, SoundOnLevel, 10.0f);
    const std::vector<PlayedTone> byTen = Played();
    services.Audio.ClearLog();
    SweepSound(state, services, SoundOnLevel, 0.0f);
    ExpectPlayed(byTen);
}

TEST_F(BeepSweep, UnevenStepStopsShortOfTheFarEnd) {
    float level = 2.0f;
    float step = 500.0f;
    SweepSound(state, services, level, step);
    std::vector<PlayedTone> expected;
    // After 1200 the next tone would be 700, below the slide's end at 1000; going up, 2500 would
    // pass 2200. Neither slide adds a shorter last step to land on its end.
    AddSlide(expected, {2200, 1700, 1200});
    expected.push_back({3200, 0.1});
    AddSlide(expected, {1000, 1500, 2000});
    ExpectPlayed(expected);
}

TEST_F(BeepSweep, FractionalFrequenciesRoundHalfToEven) {
    float level = 2.0f;
    float step = 0.5f;
    SweepSound(state, services, level, step);
    const std::vector<PlayedTone> played = Played();
    ASSERT_EQ(played.size(), 2401u + 1u + 2401u);
    // 2199.5 sounds as 2200 and 2198.5 as 2198; the duration keeps the exact frequency.
    EXPECT_EQ(played[1].FrequencyHz, 2200.0);
    EXPECT_NEAR(played[1].Ticks, 50.0 / 2199.5, 1e-12);
    // Entries 1 and 3 together pin the rounding: cutting off the fraction would give 2199 for the
    // first, and rounding halves up would give 2199 for this one.
    EXPECT_EQ(played[3].FrequencyHz, 2198.0);
}

// Only zero is replaced by ten. A negative step leaves out both slides, and the caller's value
// stays as it was.
TEST_F(BeepSweep, NegativeStepPlaysOnlyTheBlip) {
    float level = 2.0f;
    float step = -10.0f;
    SweepSound(state, services, level, step);
    ExpectPlayed({{3200, 0.1}});
    EXPECT_EQ(step, -10.0f);
}

TEST_F(BeepSweep, SweepLevelsBelowTwo) {
    float step = 10.0f;
    float one = 1.0f;
    SweepSound(state, services, one, step);
    ExpectPlayed(ThreeBeeps);
    for (float level : {0.0f, 0.5f, 0.999f, -2.0f})
        SweepSound(state, services, level, step);
    // The log is not cleared after level 1, so a size still at six tones shows that the four other
    // levels added none.
    EXPECT_EQ(Played().size(), ThreeBeeps.size()) << "other levels are silent";
}

// Levels 0.25 and -1 sound here, although a sweep is silent at fractions below one and at -2.
TEST_F(BeepSweep, TripleBeepAtAnyLevelButZero) {
    for (float level : {2.0f, -1.0f, 0.25f}) {
        services.Audio.ClearLog();
        TripleBeep(state, services, level);
        ExpectPlayed(ThreeBeeps);
    }
    services.Audio.ClearLog();
    float zero = 0.0f;
    TripleBeep(state, services, zero);
    EXPECT_TRUE(Played().empty());
}

} // namespace
