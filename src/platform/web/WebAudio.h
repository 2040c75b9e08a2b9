#pragma once
// The services' tone timeline played through the page's Web Audio. The page asks for
// samples (GarmentiaFillAudio) whenever its sound needs more; they are rendered from the
// same timeline the window's sound device and the WAV files use, a little behind the game's
// clock so that a tone scheduled just now is heard from its start. The page lets its sound
// rest once the timeline has run out, until the backend says that more is coming.
#include <cstddef>
#include <functional>

#include "platform/SoundServices.h"

namespace garmentia {

class WebAudio {
  public:
    // How far the sound runs behind the game: more than the page's buffering, so no tone
    // begins before the buffer that holds its start is filled.
    static constexpr double LagSeconds = 0.15;

    // Becomes the page's one source of samples until destroyed.
    WebAudio(const SoundServices& sound, std::function<double()> clockSeconds);
    ~WebAudio();
    WebAudio(const WebAudio&) = delete;
    WebAudio& operator=(const WebAudio&) = delete;

    // `count` samples that the page will play `aheadSeconds` from now; false once they lie
    // past the end of everything scheduled.
    bool Fill(float* out, std::size_t count, double aheadSeconds, int sampleRate);

  private:
    const SoundServices& sound_;
    std::function<double()> clockSeconds_;
    double playingSeconds_ = 0.0;
    bool started_ = false;
};

} // namespace garmentia
