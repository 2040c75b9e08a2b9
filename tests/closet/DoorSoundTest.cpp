/*
 * Checks the tones DoorSound plays, both their number and their pitch and length, and that a level
 * or count of zero or less plays none. Pitches and lengths vary at random, so they are held to
 * ranges rather than exact values.
 */
#include <gtest/gtest.h>

#include "closet/DoorSound.h"
#include "support/SoundTestRig.h"

using namespace garmentia;

namespace {

class DoorSoundTest : public SoundTestRig {};

TEST_F(DoorSoundTest, EachRattleIsSevenStepsAroundThreeCentres) {
    services.Randomize(7.0);
    DoorSound(state, services, SoundOnLevel, 4);
    const std::vector<PlayedTone> played = Played();
    ASSERT_EQ(played.size(), 4u * 7u) << "four rattles of seven tones";
    // A centre of 0 stands for a step played at 32000 Hz; the others allow whole numbers from 50
    // below to 49 above, so 200 gives 150 to 249.
    const double centres[] = {200, 400, 0, 200, 0, 600, 0};
    for (std::size_t i = 0; i < played.size(); ++i) {
        const double centre = centres[i % 7];
        const PlayedTone& tone = played[i];
        if (centre == 0) {
            EXPECT_EQ(tone.FrequencyHz, 32000.0) << "step " << i;
        } else {
            EXPECT_EQ(tone.FrequencyHz, std::floor(tone.FrequencyHz)) << "step " << i;
            EXPECT_GE(tone.FrequencyHz, centre - 50) << "step " << i;
            EXPECT_LT(tone.FrequencyHz, centre + 50) << "step " << i;
        }
        // The seventh step closes a rattle and is the only one of varying length.
        if (i % 7 == 6) {
            EXPECT_GE(tone.Ticks, 0.5);
            EXPECT_LT(tone.Ticks, 1.5);
        } else {
            EXPECT_NEAR(tone.Ticks, 0.1, 1e-9);
        }
    }
}

TEST_F(DoorSoundTest, SilentWhenLevelOrCountIsNotAboveZero) {
    DoorSound(state, services, 0.0f, 2);
    DoorSound(state, services, -2.0f, 2);
    DoorSound(state, services, SoundOnLevel, 0);
    DoorSound(state, services, SoundOnLevel, -1);
    EXPECT_TRUE(Played().empty());
    // The same call with valid arguments does play, so the silence above comes from the arguments.
    DoorSound(state, services, SoundOnLevel, 1);
    EXPECT_EQ(Played().size(), 7u) << "one rattle is seven tones";
}

} // namespace
