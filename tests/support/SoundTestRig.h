#pragma once
// Services on a virtual clock for the sound helpers' tests: every call goes through the
// real facade, and what was played is read back from the sound log.
#include <gtest/gtest.h>

#include <vector>

#include "support/TestRig.h"

namespace garmentia {

struct PlayedTone {
    double FrequencyHz;
    double Ticks;
};

class SoundTestRig : public testing::Test, public TestRig {
  protected:
    SoundTestRig() { backend.YieldStepSeconds = 0.01; }

    std::vector<PlayedTone> Played() const {
        std::vector<PlayedTone> played;
        for (const ToneRecord& step : services.Audio.Log())
            played.push_back(
                {step.FrequencyHz, step.LengthSeconds * SoundServices::TicksPerSecond});
        return played;
    }

    void ExpectPlayed(const std::vector<PlayedTone>& expected) const {
        const std::vector<PlayedTone> played = Played();
        ASSERT_EQ(played.size(), expected.size());
        for (std::size_t i = 0; i < played.size(); ++i) {
            EXPECT_DOUBLE_EQ(played[i].FrequencyHz, expected[i].FrequencyHz) << "tone " << i;
            EXPECT_NEAR(played[i].Ticks, expected[i].Ticks, 1e-9) << "tone " << i;
        }
    }
};

} // namespace garmentia
