// Rendering cost of the synthesizer: one minute of background music, in the buffer size
// the audio device asks for, must take well under a percent of that minute.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Goals.h"
#include "platform/SoundServices.h"

namespace garmentia::bench {
namespace {

constexpr int Rate = 44100;
constexpr double MinuteSeconds = 60.0;
constexpr std::size_t BufferSamples = 1024;

// A minute of tune-like music: tempo 250, mixed lengths, a bass every third note.
void QueueMinuteOfMusic(SoundServices& sound) {
    double waitUntil = 0.0;
    sound.Music(0.0, "MB MN T250", waitUntil);
    const int lengths[] = {4, 8, 2, 16, 8, 1};
    for (int i = 0; sound.EndOfTimeline() < MinuteSeconds; ++i) {
        const int note = 27 + (i * 7) % 19;
        std::string phrase = "L" + std::to_string(lengths[i % 6]) + "N" + std::to_string(note);
        if (i % 3 == 0) phrase += "L32N" + std::to_string(note - 12);
        sound.Music(0.0, phrase, waitUntil);
    }
}

void BM_SynthMinute(benchmark::State& state) {
    SoundServices sound;
    QueueMinuteOfMusic(sound);
    std::vector<float> buffer(BufferSamples);
    const auto total = static_cast<std::size_t>(MinuteSeconds * Rate);
    for (auto _ : state) {
        for (std::size_t at = 0; at < total; at += BufferSamples) {
            sound.Render(static_cast<double>(at) / Rate, Rate, buffer.data(), BufferSamples);
            benchmark::DoNotOptimize(buffer.data());
        }
    }
}
BENCHMARK(BM_SynthMinute)->Unit(benchmark::kMillisecond);

const int SynthGoal =
    RegisterGoal({"synth_minute_percent", 1.0, [](const Results& results) {
                      return results.Nanos("BM_SynthMinute") / (MinuteSeconds * 1e9) * 100.0;
                  }});

} // namespace
} // namespace garmentia::bench
