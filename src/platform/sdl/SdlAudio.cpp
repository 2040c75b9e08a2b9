#include "platform/sdl/SdlAudio.h"

#include "platform/sdl/QuietStandardError.h"

#include <algorithm>
#include <cmath>

namespace garmentia {

namespace {

// Drift below this is left alone: it is the jitter of the device's callbacks.
constexpr double DriftSeconds = 0.005;
// Drift above this means the device stalled (a suspended machine, a busy desktop): the
// position jumps even over sound, since what was missed cannot be played in time anyway.
constexpr double StallSeconds = 0.5;
// Drift is taken up in steps this long, each one only where the timeline is silent.
constexpr std::size_t StepSamples = 64;
constexpr float SilentSample = 1e-4f;
// The timeline drops what played a while ago: the device must never read further back.
static_assert(SdlAudio::LagSeconds + StallSeconds + 2 * StepSamples / double{SdlAudio::SampleRate} <
              SoundServices::KeptPlayedSeconds);

} // namespace

SdlAudio::SdlAudio(const SoundServices& sound, std::function<double()> clockSeconds)
    : sound_(sound), clockSeconds_(std::move(clockSeconds)) {}

SdlAudio::~SdlAudio() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::Start(std::string& failure) {
    // The sound libraries print their own complaints while probing; ours is one line.
    const QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        failure = SDL_GetError();
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = SampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = BufferSamples;
    wanted.callback = &SdlAudio::Callback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the hardware wants, so the callback
    // always sees mono floats at our rate.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0) {
        failure = SDL_GetError();
        return false;
    }
    scratch_.resize(2 * StepSamples);
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudio::Callback(void* self, Uint8* stream, int length) {
    const auto count = static_cast<std::size_t>(length) / sizeof(float);
    static_cast<SdlAudio*>(self)->Fill(reinterpret_cast<float*>(stream), count);
}

void SdlAudio::Fill(float* out, std::size_t count) {
    double target = clockSeconds_() - LagSeconds;
    if (!started_ || std::abs(target - playingSeconds_) > StallSeconds) {
        playingSeconds_ = target;
        started_ = true;
    }
    for (std::size_t done = 0; done < count;) {
        const std::size_t step = std::min(StepSamples, count - done);
        playingSeconds_ += RenderStep(out + done, step, target - playingSeconds_);
        target += static_cast<double>(step) / SampleRate;
        done += step;
    }
}

double SdlAudio::RenderStep(float* out, std::size_t count, double drift) {
    const double length = static_cast<double>(count) / SampleRate;
    if (std::abs(drift) > DriftSeconds) {
        // Behind: run through silence at twice the speed; ahead: let silence stand still.
        // Either way only silence is touched, so nothing that sounds changes.
        sound_.Render(playingSeconds_, SampleRate, scratch_.data(), 2 * count);
        const bool silent =
            std::all_of(scratch_.begin(), scratch_.begin() + static_cast<long>(2 * count),
                        [](float sample) { return std::abs(sample) < SilentSample; });
        if (silent) {
            std::fill(out, out + count, 0.0f);
            return drift > 0 ? 2 * length : 0.0;
        }
    }
    sound_.Render(playingSeconds_, SampleRate, out, count);
    return length;
}

} // namespace garmentia
