#include "platform/web/WebAudio.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

namespace garmentia {

namespace {

// The page's buffers come at uneven times; the position follows them continuously and
// jumps only when it is this far off (the tab was hidden, the page stalled).
constexpr double ResyncSeconds = 0.1;

WebAudio* PlayingAudio = nullptr;

} // namespace

WebAudio::WebAudio(const SoundServices& sound, std::function<double()> clockSeconds)
    : sound_(sound), clockSeconds_(std::move(clockSeconds)) {
    PlayingAudio = this;
}

WebAudio::~WebAudio() {
    if (PlayingAudio == this) PlayingAudio = nullptr;
}

bool WebAudio::Fill(float* out, std::size_t count, double aheadSeconds, int sampleRate) {
    const double target = clockSeconds_() + aheadSeconds - LagSeconds;
    if (!started_ || std::abs(target - playingSeconds_) > ResyncSeconds) {
        playingSeconds_ = target;
        started_ = true;
    }
    sound_.Render(playingSeconds_, sampleRate, out, count);
    playingSeconds_ += static_cast<double>(count) / sampleRate;
    return playingSeconds_ < sound_.EndOfTimeline();
}

} // namespace garmentia

// Called by the page's sound for each buffer; silence when no game is connected. Returns 1
// while the timeline sounds on beyond the buffer, 0 once it has run out.
extern "C" EMSCRIPTEN_KEEPALIVE int GarmentiaFillAudio(float* out, int count, double aheadSeconds,
                                                       int sampleRate) {
    if (count <= 0 || sampleRate <= 0) return 0;
    const auto samples = static_cast<std::size_t>(count);
    if (garmentia::PlayingAudio == nullptr) {
        std::fill(out, out + samples, 0.0f);
        return 0;
    }
    return garmentia::PlayingAudio->Fill(out, samples, aheadSeconds, sampleRate) ? 1 : 0;
}
