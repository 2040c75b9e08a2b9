/*
 * Feeds command strings to SoundServices::Music and reads the result from its log of scheduled
 * tones, with no audio rendered. A string is taken as a whole: a fault anywhere in it refuses all
 * of it and leaves the settings as they were. A good string adds its notes and keeps tempo,
 * length, articulation and foreground or background mode for the next one. The waitUntil value
 * tells the caller how long to wait, and for background music that is no time at all.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/Errors.h"
#include "platform/SoundServices.h"

using namespace garmentia;

namespace {

struct BadString {
    const char* Commands;
};

class MusicErrors : public testing::TestWithParam<BadString> {};

TEST_P(MusicErrors, RefuseTheWholeStringAndChangeNothing) {
    SoundServices sound;
    // Starts at a value no call would give, so the 0.0 expected below proves that a refused call
    // sets it too and does not leave the caller waiting.
    double waitUntil = -1.0;
    EXPECT_EQ(sound.Music(0.0, GetParam().Commands, waitUntil), IllegalFunctionCall);
    EXPECT_EQ(waitUntil, 0.0);
    EXPECT_TRUE(sound.Log().empty()) << "nothing before the fault may play either";
    // Settings met before the fault are not taken: default tempo 120, quarter notes, 7/8.
    ASSERT_EQ(sound.Music(0.0, "N37", waitUntil), NoError);
    ASSERT_EQ(sound.Log().size(), 1u);
    EXPECT_DOUBLE_EQ(sound.Log()[0].LengthSeconds, 0.5);
    EXPECT_DOUBLE_EQ(sound.Log()[0].SoundingSeconds, 0.4375);
    EXPECT_FALSE(sound.Log()[0].Background);
}

// The strings cover values just outside each range, missing numbers, unknown letters and a number
// too long for an integer. Several put valid commands before the fault, to show that these are
// undone or never applied.
INSTANTIATE_TEST_SUITE_P(SoundMusic, MusicErrors,
                         testing::Values(BadString{"MB T60 L1 ML N37 X"}, BadString{"MB N37 C"},
                                         BadString{"N"}, BadString{"N85"}, BadString{"N-1"},
                                         BadString{"T31"}, BadString{"T256"}, BadString{"T"},
                                         BadString{"L0"}, BadString{"L65"}, BadString{"MX"},
                                         BadString{"M"}, BadString{"MB,N37"},
                                         BadString{"N99999999999999999999999"},
                                         BadString{"MS T60 N37 N"}));

struct NoteCase {
    const char* Commands;
    double LengthSeconds;
    double SoundingSeconds;
    double FrequencyHz;
};

class MusicNotes : public testing::TestWithParam<NoteCase> {};

TEST_P(MusicNotes, LastNoteHasLengthArticulationAndPitch) {
    SoundServices sound;
    double waitUntil = 0.0;
    ASSERT_EQ(sound.Music(0.0, GetParam().Commands, waitUntil), NoError);
    // The last entry is taken because the case is about the settings in force when its note is
    // reached.
    const ToneRecord note = sound.Log().back();
    EXPECT_TRUE(note.FromMusic);
    EXPECT_DOUBLE_EQ(note.LengthSeconds, GetParam().LengthSeconds);
    EXPECT_DOUBLE_EQ(note.SoundingSeconds, GetParam().SoundingSeconds);
    EXPECT_NEAR(note.FrequencyHz, GetParam().FrequencyHz, 0.01);
}

// A note lasts 240 / (tempo * length) seconds: T240 L8 gives 240 / 1920 = 0.125 s, of which 7/8
// sounds. N46 is 440 Hz and each step is a semitone, so N58 is twice that, and N1, 45 steps down,
// is 440 / 8 * 2^(-9/12). The lower-case and widely spaced strings must read the same way.
INSTANTIATE_TEST_SUITE_P(
    SoundMusic, MusicNotes,
    testing::Values(NoteCase{"N46", 0.5, 0.4375, 440.0},       // defaults: T120 L4 MN
                    NoteCase{"N37", 0.5, 0.4375, 261.63},      // middle C
                    NoteCase{"N34", 0.5, 0.4375, 220.0},       // an octave below A
                    NoteCase{"ML N58", 0.5, 0.5, 880.0},       // legato sounds it all
                    NoteCase{"MS N46", 0.5, 0.375, 440.0},     // staccato 3/4
                    NoteCase{"MS MN N46", 0.5, 0.4375, 440.0}, // back to normal
                    NoteCase{"T240 L8 N46", 0.125, 0.109375, 440.0},
                    NoteCase{"T32 L1 ML N1", 7.5, 7.5, 55.0 * std::exp2(-9.0 / 12.0)},
                    NoteCase{"t255 l64 n84", 240.0 / (255.0 * 64.0), 240.0 / (255.0 * 64.0) * 0.875,
                             440.0 * std::exp2(38.0 / 12.0)},
                    NoteCase{"  L2   N0 ", 1.0, 0.0, 0.0})); // a rest sounds nothing

TEST(SoundMusic, SettingsPersistBetweenStrings) {
    SoundServices sound;
    double waitUntil = 0.0;
    ASSERT_EQ(sound.Music(0.0, "T60 L2 MS", waitUntil), NoError);
    EXPECT_TRUE(sound.Log().empty()) << "commands without notes schedule nothing";
    ASSERT_EQ(sound.Music(0.0, "N37", waitUntil), NoError);
    // T60 L2 gives 240 / 120 = 2 s, and staccato sounds 3/4 of it, 1.5 s.
    EXPECT_DOUBLE_EQ(sound.Log().back().LengthSeconds, 2.0);
    EXPECT_DOUBLE_EQ(sound.Log().back().SoundingSeconds, 1.5);
    EXPECT_DOUBLE_EQ(waitUntil, 2.0);

    ASSERT_EQ(sound.Music(0.0, "mb", waitUntil), NoError);
    ASSERT_EQ(sound.Music(0.0, "N37", waitUntil), NoError);
    EXPECT_TRUE(sound.Log().back().Background);
    EXPECT_DOUBLE_EQ(waitUntil, 0.0) << "background returns at once";
    ASSERT_EQ(sound.Sound(0.0, 1000.0, 18.2, waitUntil), NoError);
    EXPECT_TRUE(sound.Log().back().Background) << "background mode applies to tones too";
    EXPECT_TRUE(sound.BackgroundMode());

    ASSERT_EQ(sound.Music(0.0, "MF", waitUntil), NoError);
    ASSERT_EQ(sound.Music(0.0, "N37", waitUntil), NoError);
    EXPECT_FALSE(sound.Log().back().Background);
    // Every call passes time 0.0, yet the notes line up one after another: 2 s in the foreground,
    // 2 s in the background, a tone of 18.2 ticks or 1 s, and this note of 2 s. A foreground note
    // waits for all that was queued before it, so the wait ends at 7.0.
    EXPECT_DOUBLE_EQ(waitUntil, 7.0);
}

} // namespace
