// Renders the game's own sounds to a WAV file and measures it with sox, and checks the
// rendered samples for clicks: inside every ramp a sample may not exceed the envelope.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

#include "drawing/BeepSweep.h"
#include "library/MusicEffects.h"
#include "library/MusicTune.h"
#include "platform/SynthRender.h"
#include "support/Paths.h"
#include "support/SoundTestRig.h"

using namespace garmentia;

namespace {

// The file and the second rendering below share this rate, so sample i lies at i / Rate seconds in
// both.
constexpr int Rate = 44100;

// "Length (seconds):    3.1" and the like, from sox's stat effect.
std::map<std::string, double> SoxStat(const std::string& path) {
    std::map<std::string, double> stat;
    // sox prints its stat report on standard error, so 2>&1 sends it down the pipe.
    const std::string command = "sox '" + path + "' -n stat 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return stat;
    char line[256];
    while (std::fgets(line, sizeof line, pipe.get())) {
        const std::string text(line);
        const auto colon = text.find(':');
        if (colon == std::string::npos) continue;
        std::string key = text.substr(0, colon);
        // Blanks before the colon go, those inside stay, so a lookup needs sox's own spacing, as
        // in "RMS     amplitude".
        key.erase(key.find_last_not_of(' ') + 1);
        stat[key] = std::atof(text.c_str() + colon + 1);
    }
    return stat;
}

// The largest a sample may be at `seconds` given the steps' ramps; 0 outside every
// sounding part.
double EnvelopeLimit(const std::vector<ToneRecord>& steps, double seconds) {
    for (const ToneRecord& step : steps) {
        const double into = seconds - step.StartSeconds;
        if (!step.Audible() || into < 0.0 || into >= step.SoundingSeconds) continue;
        // A step shorter than two ramps has them meet in its middle. Half way up a ramp the limit
        // is half of SynthPeak, and the fall mirrors the rise.
        const double ramp = std::min(SynthRampSeconds, step.SoundingSeconds / 2.0);
        return SynthPeak * std::min(1.0, std::min(into, step.SoundingSeconds - into) / ramp);
    }
    return 0.0;
}

class SoundWavCheck : public SoundTestRig {};

TEST_F(SoundWavCheck, StartUpPhraseAlertAndSweepSoundCleanly) {
    int noteCount = 8;
    std::string prefix = BackgroundMusicPrefix;
    int tempo = 250;
    float level = SoundOnLevel;
    float step = 10.0f;
    const std::string path = (BinaryDir() / "SoundWavCheck.wav").string();
    ASSERT_TRUE(services.Audio.StartWav(path, Rate, {}));
    PlayRandomTune(state, services, level, noteCount, prefix, tempo);
    AlertSound(state, services, level);
    SweepSound(state, services, level, step);
    const double end = services.Audio.EndOfTimeline();
    ASSERT_GT(end, 1.0);

    // Zero as the run's end doesn't cut the file: it still reaches the last scheduled tone, as the
    // length check against end shows.
    ASSERT_TRUE(services.Audio.FinishWav(0.0));
    const auto stat = SoxStat(path);
    if (stat.empty()) GTEST_SKIP() << "sox is not available";
    EXPECT_NEAR(stat.at("Length (seconds)"), end, 1.0 / Rate);
    EXPECT_GT(stat.at("RMS     amplitude"), 0.05) << "not silent";
    EXPECT_GT(stat.at("Maximum amplitude"), 0.2);
    EXPECT_LT(stat.at("Maximum amplitude"), 0.26);

    const std::vector<ToneRecord> steps = services.Audio.Log();
    // Rounding up keeps the last, partly filled sample period.
    std::vector<float> samples(static_cast<std::size_t>(std::ceil(end * Rate)));
    // Rendering again gives float samples, without the rounding of a file's whole-number samples,
    // so the slack over the limit can be as small as 1e-6.
    services.Audio.Render(0.0, Rate, samples.data(), samples.size());
    int overEnvelope = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double limit = EnvelopeLimit(steps, static_cast<double>(i) / Rate);
        // The count rises only for samples over the limit, and after five reports it goes on
        // silently, so one bad ramp doesn't flood the output.
        if (std::fabs(samples[i]) > limit + 1e-6 && ++overEnvelope <= 5)
            ADD_FAILURE() << "sample " << i << " is " << samples[i] << ", ramp allows " << limit;
    }
    EXPECT_EQ(overEnvelope, 0);
}

} // namespace
