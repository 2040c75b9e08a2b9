/*
 * Schedules notes and tones in SoundServices and checks the samples that Render makes of them, by
 * pitch, loudness and silence. Render is given a start time and a sample count, so the same
 * timeline can be asked for whole, in pieces or from another thread while notes are still being
 * added. The last test takes the same sound to a WAV file and reads its bytes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

#include "platform/Errors.h"
#include "platform/SoundServices.h"
#include "platform/SynthRender.h"
#include "support/Paths.h"
#include "support/WholeFile.h"

using namespace garmentia;

namespace {

constexpr int Rate = 44100;

// The length is rounded up, so a part of a sample at the end still gets a place in the buffer.
std::vector<float> RenderAll(const SoundServices& sound, double from, double until) {
    std::vector<float> samples(static_cast<std::size_t>(std::ceil((until - from) * Rate)));
    sound.Render(from, Rate, samples.data(), samples.size());
    return samples;
}

// Zero counts as not negative, so a silent stretch adds no changes. Pairs are compared within
// [from, to), and the first sample only serves as the start.
int CountSignChanges(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    int changes = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        if ((samples[i - 1] < 0.0f) != (samples[i] < 0.0f)) ++changes;
    return changes;
}

TEST(SoundSynth, ToneHasItsPitchVolumeAndArticulationGap) {
    SoundServices sound;
    double waitUntil = 0.0;
    ASSERT_EQ(sound.Music(0.0, "T60 L4 N46", waitUntil), NoError); // 1 s, sounds 7/8
    const std::vector<float> samples = RenderAll(sound, 0.0, 1.0);
    const auto sounding = static_cast<std::size_t>(0.875 * Rate);
    // 440 Hz for 0.875 s: two sign changes a period.
    EXPECT_NEAR(CountSignChanges(samples, 0, sounding), 2 * 385, 3);
    const float peak = *std::max_element(samples.begin(), samples.end());
    EXPECT_GT(peak, 0.24f);
    EXPECT_LE(peak, SynthPeak + 1e-6f);
    // 0.875 * 44100 is 38587.5, cut to 38587. That sample still falls inside the tone, so the
    // silence is checked from 38588 on.
    EXPECT_TRUE(std::all_of(samples.begin() + sounding + 1, samples.end(), [](float s) {
        return s == 0.0f;
    })) << "the articulation gap is silent";
}

TEST(SoundSynth, RestsPausesAndSilenceRenderNothing) {
    SoundServices sound;
    double waitUntil = 0.0;
    ASSERT_EQ(sound.Music(0.5, "N0", waitUntil), NoError);
    // 9.1 ticks are half a second, so the rest, this pause and the 20000 Hz tone follow each other
    // from 0.5 s to 2.0 s. The last is expected to be silent although it lies below half the
    // sample rate.
    ASSERT_EQ(sound.Sound(1.0, 32000.0, 9.1, waitUntil), NoError);
    ASSERT_EQ(sound.Sound(1.5, 20000.0, 9.1, waitUntil), NoError);
    const std::vector<float> samples = RenderAll(sound, 0.0, 3.0);
    EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](float s) { return s == 0.0f; }));
}

TEST(SoundSynth, ChunkedRenderingMatchesOneRender) {
    SoundServices sound;
    double waitUntil = 0.0;
    ASSERT_EQ(sound.Music(0.0, "MB T200 L16 N40 N44 N0 N47 ML N52 N30", waitUntil), NoError);
    ASSERT_EQ(sound.Sound(0.0, 1234.5, 1.0, waitUntil), NoError);
    const std::vector<float> whole = RenderAll(sound, 0.0, sound.EndOfTimeline());
    std::vector<float> chunked(whole.size());
    // The pieces of 517 samples do not line up with the notes, which are 0.075 s or 3307.5 samples
    // long, so many cuts fall inside a tone. The wave must follow from the time asked for, or each
    // cut would make a jump. The last piece is shorter and must not write past the buffer.
    for (std::size_t at = 0; at < chunked.size(); at += 517)
        sound.Render(static_cast<double>(at) / Rate, Rate, chunked.data() + at,
                     std::min<std::size_t>(517, chunked.size() - at));
    for (std::size_t i = 0; i < whole.size(); ++i)
        ASSERT_NEAR(chunked[i], whole[i], 1e-6f) << "sample " << i;
}

TEST(SoundSynth, RendersWhileNotesAreScheduled) {
    SoundServices sound;
    // Rendering covers about 2.3 s of the timeline while the main thread appends to it, so both
    // use the note list at once. The samples are not compared, since they depend on how the
    // threads happen to run.
    std::thread audio([&] {
        std::vector<float> buffer(256);
        for (int chunk = 0; chunk < 400; ++chunk)
            sound.Render(chunk * 256.0 / Rate, Rate, buffer.data(), buffer.size());
    });
    double waitUntil = 0.0;
    for (int i = 0; i < 2000; ++i)
        ASSERT_EQ(sound.Music(0.0, "MB L64 N50", waitUntil), NoError);
    audio.join();
    // Counted after the join, as seen from time 0.0: rendering past a note must not remove it, and
    // none of the 2000 may be lost.
    EXPECT_EQ(sound.NotesPending(0.0), 2000);
}

TEST(SoundSynth, WavFileHoldsSixteenBitMonoSamples) {
    SoundServices sound;
    double waitUntil = 0.0;
    const std::string path = (BinaryDir() / "SoundSynthTest.wav").string();
    ASSERT_TRUE(sound.StartWav(path, 8000, {}));
    ASSERT_EQ(sound.Sound(0.0, 1000.0, 1.82, waitUntil), NoError); // 0.1 s
    // The tone ends at 0.1 s, or sample 800, and finishing at 0.25 s fills the file with silence
    // up to sample 2000. The file is read only after this.
    ASSERT_TRUE(sound.FinishWav(0.25));
    const std::string file = ReadWholeFile(path);
    const std::vector<unsigned char> bytes(file.begin(), file.end());
    ASSERT_EQ(bytes.size(), 44u + 2u * 2000u) << "a quarter second at 8000 Hz, 2 bytes each";
    // Joins two bytes with the low one first, the byte order of RIFF files. For the four-byte rate
    // the low half is enough, as 8000 fits in 16 bits.
    auto word = [&](std::size_t at) { return bytes[at] | bytes[at + 1] << 8; };
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(word(20), 1);    // PCM
    EXPECT_EQ(word(22), 1);    // mono
    EXPECT_EQ(word(24), 8000); // rate (low word)
    EXPECT_EQ(word(34), 16);   // bits
    EXPECT_EQ(word(44 + 2 * 1999), 0) << "silence after the tone";
}

} // namespace
