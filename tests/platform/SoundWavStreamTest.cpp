// The --wav file is written as the run goes: what it holds is the rendered timeline, its
// header always matches its length, and at its size limit it stops with one notice while
// the sound goes on.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Errors.h"
#include "platform/SoundServices.h"
#include "platform/SynthRender.h"
#include "support/Paths.h"
#include "support/WholeFile.h"

using namespace garmentia;
namespace fs = std::filesystem;

namespace {

constexpr int Rate = 8000;

struct WavFile {
    std::uint32_t RiffBytes = 0, DataBytes = 0;
    std::vector<std::int16_t> Samples;
    std::uintmax_t FileBytes = 0;
};

std::uint32_t LittleEndian(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

WavFile ReadWav(const fs::path& path) {
    const std::string bytes = ReadWholeFile(path);
    WavFile wav;
    wav.FileBytes = bytes.size();
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0) return wav;
    wav.RiffBytes = LittleEndian(bytes, 4, 4);
    wav.DataBytes = LittleEndian(bytes, 40, 4);
    for (std::size_t at = 44; at + 1 < bytes.size(); at += 2)
        wav.Samples.push_back(static_cast<std::int16_t>(LittleEndian(bytes, at, 2)));
    return wav;
}

class SoundWavStream : public testing::Test {
  protected:
    // ctest runs the cases of this fixture at once: each writes a file of its own.
    fs::path path =
        BinaryDir() /
        ("SoundWavStream-" +
         std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + ".wav");
    SoundServices sound;
    double waitUntil = 0.0;
    std::vector<std::string> notices;

    bool Start(std::uint64_t limitBytes = WavStream::FormatLimitBytes) {
        return sound.StartWav(
            path.string(), Rate, [this](const std::string& line) { notices.push_back(line); },
            limitBytes);
    }
};

// Tones far apart in time, each written as the next is scheduled: the file is the same
// samples the timeline renders, silence included, up to the time the run ended.
TEST_F(SoundWavStream, HoldsTheRenderedTimelineUpToTheEndOfTheRun) {
    ASSERT_TRUE(Start());
    for (int i = 0; i < 6; ++i)
        ASSERT_EQ(sound.Sound(10.0 * i + 0.3, 300.0 + 100.0 * i, 9.1, waitUntil), NoError);
    const std::vector<ToneRecord> steps = sound.Log();
    ASSERT_TRUE(sound.FinishWav(61.0));

    const WavFile wav = ReadWav(path);
    ASSERT_EQ(wav.Samples.size(), 61u * Rate);
    EXPECT_EQ(wav.DataBytes, wav.Samples.size() * 2);
    EXPECT_EQ(wav.RiffBytes, wav.DataBytes + 36);
    std::vector<float> expected(wav.Samples.size());
    RenderSteps(steps, 0.0, Rate, expected.data(), expected.size());
    int differing = 0;
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (std::abs(wav.Samples[i] - std::lround(expected[i] * 32767.0f)) > 1) ++differing;
    EXPECT_EQ(differing, 0);
    EXPECT_NE(wav.Samples[static_cast<std::size_t>(50.4 * Rate) + 3], 0) << "the last tone is in";
}

// At its limit the file keeps what it holds, valid, and says so once; the game's sound goes
// on and the file is completed at the end as usual.
TEST_F(SoundWavStream, StopsAtItsLimitWithOneNoticeAndStaysValid) {
    ASSERT_TRUE(Start(1000));
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(sound.Sound(1.0 * i, 440.0, 9.1, waitUntil), NoError);
    ASSERT_TRUE(sound.FinishWav(10.0));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("is full"), std::string::npos) << notices[0];
    const WavFile wav = ReadWav(path);
    EXPECT_EQ(wav.FileBytes, 44u + 1000u);
    EXPECT_EQ(wav.DataBytes, 1000u);
    EXPECT_EQ(wav.RiffBytes, 1036u);
}

TEST_F(SoundWavStream, FileThatCannotBeCreatedIsRefusedAtOnce) {
    path = BinaryDir() / "no-such-folder" / "run.wav";
    EXPECT_FALSE(Start());
    EXPECT_FALSE(sound.FinishWav(1.0));
    EXPECT_EQ(sound.Sound(0.0, 440.0, 1.0, waitUntil), NoError) << "sound goes on without it";
}

// The format's own limit: the RIFF size is 32 bits and counts 36 header bytes.
TEST(WavStream, FormatLimitIsTheLargestEvenSizeTheHeaderCanState) {
    EXPECT_EQ(WavStream::FormatLimitBytes % 2, 0u);
    EXPECT_LE(WavStream::FormatLimitBytes + 36, 0xFFFFFFFFull);
    EXPECT_GT(WavStream::FormatLimitBytes + 38, 0xFFFFFFFFull);
}

} // namespace
