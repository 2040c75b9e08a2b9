/*
 * Feeds SoundServices made-up clock readings and checks the timeline of steps it builds, so no
 * test waits in real time. Sound and Music take the current time, put their steps behind whatever
 * still plays and set waitUntil to the moment the caller may go on: the end of its own steps in
 * the foreground, the time passed in once a string has said MB. Log, NotesPending and
 * EndOfTimeline read that same timeline back. Ticks become seconds at 18.2 to the second, and
 * mode, tempo and note length carry over from one Music call to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/Errors.h"
#include "platform/SoundServices.h"

using namespace garmentia;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

struct ToneCase {
    double FrequencyHz;
    double Ticks;
};

class RefusedTones : public testing::TestWithParam<ToneCase> {};

TEST_P(RefusedTones, ScheduleNothing) {
    SoundServices sound;
    // Starts at a value no call would give, to show that a refused call still writes it: the time
    // passed in comes back, so the caller does not wait.
    double waitUntil = -1.0;
    EXPECT_EQ(sound.Sound(3.0, GetParam().FrequencyHz, GetParam().Ticks, waitUntil),
              IllegalFunctionCall);
    EXPECT_EQ(waitUntil, 3.0);
    EXPECT_TRUE(sound.Log().empty());
    EXPECT_EQ(sound.EndOfTimeline(), 0.0);
}

// 36.9 Hz and 65535.01 ticks lie just past an edge. NaN needs its own cases because it compares
// false with both ends of a range. The last pair shows that a length of 0 does not excuse a bad
// frequency, though 440 Hz for 0 ticks is accepted.
INSTANTIATE_TEST_SUITE_P(SoundTimeline, RefusedTones,
                         testing::Values(ToneCase{36.9, 1.0}, ToneCase{0.0, 1.0},
                                         ToneCase{-440.0, 1.0}, ToneCase{NaN, 1.0},
                                         ToneCase{440.0, -0.1}, ToneCase{440.0, NaN},
                                         ToneCase{440.0, 65535.01}, ToneCase{0.0, 0.0}));

TEST(SoundTimeline, EdgesOfTheAcceptedRange) {
    SoundServices sound;
    double waitUntil = 0.0;
    EXPECT_EQ(sound.Sound(0.0, 440.0, 0.0, waitUntil), NoError);
    EXPECT_TRUE(sound.Log().empty()) << "a tone of 0 ticks schedules nothing";
    EXPECT_EQ(sound.Sound(0.0, 37.0, 0.5, waitUntil), NoError);
    EXPECT_EQ(sound.Sound(0.0, 32000.0, 0.5, waitUntil), NoError);
    EXPECT_EQ(sound.Sound(0.0, 20000.0, 0.5, waitUntil), NoError);
    EXPECT_EQ(sound.Sound(0.0, 19999.0, 65535.0, waitUntil), NoError);
    // The tone of 0 ticks left no step, so log[0] is the 37 Hz tone and log[3] the 19999 Hz one.
    const auto log = sound.Log();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_TRUE(log[0].Audible());
    EXPECT_FALSE(log[1].Audible()) << "32000 Hz is a pause";
    EXPECT_FALSE(log[2].Audible()) << "20000 Hz and above are pauses";
    EXPECT_TRUE(log[3].Audible());
    EXPECT_DOUBLE_EQ(log[3].LengthSeconds, 65535.0 / 18.2);
}

TEST(SoundTimeline, ForegroundStepsFollowTheTimelineAndTheLogKeepsStarts) {
    SoundServices sound;
    double waitUntil = 0.0;
    ASSERT_EQ(sound.Sound(1.0, 2000.0, 9.1, waitUntil), NoError); // 0.5 s
    EXPECT_DOUBLE_EQ(waitUntil, 1.5);
    ASSERT_EQ(sound.Sound(1.2, 2500.0, 1.82, waitUntil), NoError); // behind the first
    // Asked for at 1.2 but started at 1.5, when the first tone ends; 1.82 ticks are 0.1 s.
    EXPECT_DOUBLE_EQ(waitUntil, 1.6);
    ASSERT_EQ(sound.Music(4.0, "T120 L4 N37 N0", waitUntil), NoError); // after a silence
    // At T120 an L4 note lasts 0.5 s: N37 fills 4.0 to 4.5, and the rest N0 is a step of its own
    // up to 5.0.
    EXPECT_DOUBLE_EQ(waitUntil, 5.0);

    const auto log = sound.Log();
    ASSERT_EQ(log.size(), 4u);
    const double starts[] = {1.0, 1.5, 4.0, 4.5};
    for (std::size_t i = 0; i < log.size(); ++i)
        EXPECT_DOUBLE_EQ(log[i].StartSeconds, starts[i]) << "step " << i;
    EXPECT_FALSE(log[1].FromMusic);
    EXPECT_EQ(log[2].NoteNumber, 37);
    EXPECT_DOUBLE_EQ(sound.EndOfTimeline(), 5.0);
    EXPECT_EQ(sound.NotesPending(1.0), 0) << "foreground steps are not queued notes";

    sound.ClearLog();
    EXPECT_TRUE(sound.Log().empty());
    EXPECT_DOUBLE_EQ(sound.EndOfTimeline(), 5.0) << "clearing the log keeps what still plays";
}

// Background music queues and plays while the game runs: however much is queued, the
// call returns at once and the notes play in order behind what is there.
TEST(SoundTimeline, BackgroundNotesNeverWaitAndPlayInOrder) {
    SoundServices sound;
    double waitUntil = 0.0;
    std::string phrase = "MB";
    for (int i = 0; i < 32; ++i)
        phrase += "N40";
    ASSERT_EQ(sound.Music(10.0, phrase, waitUntil), NoError);
    EXPECT_DOUBLE_EQ(waitUntil, 10.0);
    EXPECT_EQ(sound.NotesPending(10.0), 32);

    // Needs no MB, as the first string's mode still holds. The first 32 notes of 0.5 s end at 26.0
    // and these eight at 30.0.
    ASSERT_EQ(sound.Music(10.0, "N41N41N41N41N41N41N41N41", waitUntil), NoError);
    EXPECT_DOUBLE_EQ(waitUntil, 10.0) << "a full queue does not hold the caller";
    EXPECT_EQ(sound.NotesPending(10.0), 40);
    EXPECT_DOUBLE_EQ(sound.Log()[32].StartSeconds, 26.0) << "queued behind the first 32";
    EXPECT_EQ(sound.Log()[32].NoteNumber, 41);
    EXPECT_EQ(sound.NotesPending(10.25), 40) << "a sounding note is still pending";
    EXPECT_EQ(sound.NotesPending(29.9), 1);
    // A note's end is exclusive: the last one, begun at 29.5, counts at 29.9 but not at 30.0.
    EXPECT_EQ(sound.NotesPending(30.0), 0);
    EXPECT_EQ(sound.NotesPending(12.0), 36) << "an earlier reading is answered too";

    // A foreground tone waits behind the whole queue.
    ASSERT_EQ(sound.Music(12.0, "MF", waitUntil), NoError);
    ASSERT_EQ(sound.Sound(12.0, 1000.0, 18.2, waitUntil), NoError);
    EXPECT_DOUBLE_EQ(sound.Log().back().StartSeconds, 30.0);
    EXPECT_DOUBLE_EQ(waitUntil, 31.0);
}

TEST(SoundTimeline, ABacklogBeyondItsLimitDropsFurtherStrings) {
    SoundServices sound;
    double waitUntil = 0.0;
    std::string phrase = "MB";
    for (int i = 0; i < SoundServices::BacklogLimitNotes - 1; ++i)
        phrase += "N40";
    ASSERT_EQ(sound.Music(0.0, phrase, waitUntil), NoError);
    ASSERT_EQ(sound.Music(0.0, "N41N41", waitUntil), NoError) << "this one still fits in part";
    ASSERT_EQ(sound.Music(0.0, "N42", waitUntil), NoError);
    EXPECT_DOUBLE_EQ(waitUntil, 0.0);
    EXPECT_EQ(sound.NotesPending(0.0), SoundServices::BacklogLimitNotes + 1);
    EXPECT_EQ(sound.Log().back().NoteNumber, 41) << "the string past the limit was dropped";
    ASSERT_EQ(sound.Music(1.0, "N43", waitUntil), NoError);
    EXPECT_EQ(sound.Log().back().NoteNumber, 43) << "room again once notes have played";
}

TEST(SoundTimeline, BackgroundAfterSilenceStartsNow) {
    SoundServices sound;
    double waitUntil = 0.0;
    ASSERT_EQ(sound.Music(0.0, "MB N37", waitUntil), NoError);
    // MB governs Sound too: the tone is queued, counts as a pending note and does not hold the
    // caller.
    ASSERT_EQ(sound.Sound(100.0, 440.0, 18.2, waitUntil), NoError);
    EXPECT_DOUBLE_EQ(sound.Log().back().StartSeconds, 100.0);
    EXPECT_DOUBLE_EQ(waitUntil, 100.0);
    EXPECT_EQ(sound.NotesPending(100.5), 1);
}

} // namespace

namespace garmentia {
// What the timeline holds in memory, for the tests that bound it.
struct SoundServicesAccess {
    // Counts the steps themselves, since the size of the log is capped and would not show a
    // timeline that kept growing.
    static std::size_t HeldSteps(const SoundServices& sound) { return sound.timeline_.size(); }
};
} // namespace garmentia

namespace {

// A day of music played as the game plays it: a note queued whenever the clock has moved on.
TEST(SoundTimeline, ADayOfMusicHoldsOnlyWhatReadersStillNeed) {
    SoundServices sound;
    double waitUntil = 0.0;
    double now = 0.0;
    std::size_t mostHeld = 0;
    // Has no notes, only settings the calls below inherit. At T255 an L64 note lasts about 0.0147
    // s, so four are over in 0.059 s, well before the next call, and no backlog builds up.
    ASSERT_EQ(sound.Music(now, "MB T255 L64", waitUntil), NoError);
    for (; now < 86400.0; now += 0.25) {
        ASSERT_EQ(sound.Music(now, "N40 N0 N41 N0", waitUntil), NoError);
        mostHeld = std::max(mostHeld, SoundServicesAccess::HeldSteps(sound));
    }
    EXPECT_LE(mostHeld, SoundServices::LogCapacitySteps + 2048);

    // The log still ends with the latest steps, in order, none missing: the notes of every
    // call follow one another.
    const auto log = sound.Log();
    ASSERT_EQ(log.size(), SoundServices::LogCapacitySteps);
    const int lastCall[] = {40, 0, 41, 0};
    for (std::size_t back = 0; back < log.size(); ++back) {
        const std::size_t i = log.size() - 1 - back;
        // Counted from the newest step: back 0 is the closing N0, back 1 is N41, back 4 the N0 of
        // the call before.
        ASSERT_EQ(log[i].NoteNumber, lastCall[3 - back % 4]) << "step " << i;
        if (i > 0) {
            ASSERT_GE(log[i].StartSeconds, log[i - 1].EndSeconds()) << "step " << i;
        }
    }
    EXPECT_DOUBLE_EQ(log.back().EndSeconds(), sound.EndOfTimeline());

    // What the audio device reads a moment behind the clock is still there and pending.
    EXPECT_GT(sound.NotesPending(log[log.size() - 4].StartSeconds), 0);
    std::vector<float> samples(200);
    // The fourth step from the end is the last call's N40. 200 samples cover about 4.5 ms, so they
    // stay inside that note and do not reach the silence of N0.
    sound.Render(log[log.size() - 4].StartSeconds, 44100, samples.data(), samples.size());
    EXPECT_TRUE(std::any_of(samples.begin(), samples.end(), [](float s) { return s != 0.0f; }));
}

} // namespace
