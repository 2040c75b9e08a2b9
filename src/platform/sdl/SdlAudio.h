#pragma once
// The sound device: its callback pulls samples of the sound timeline. The device plays a
// fixed lag behind the game's clock, so every tone the game has started is already on the
// timeline when its samples are made. The device's own clock drifts against the game's;
// the drift is taken up only where the timeline is silent, so it never clicks and no
// tone is shortened.
#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/SoundServices.h"

namespace garmentia {

class SdlAudio {
  public:
    static constexpr int SampleRate = 44100;
    // 20 ms a buffer: a whole number of milliseconds, which keeps device timing even.
    static constexpr int BufferSamples = 882;
    static constexpr double LagSeconds = 0.06;

    // `clockSeconds` must be safe to call from the audio thread.
    SdlAudio(const SoundServices& sound, std::function<double()> clockSeconds);
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens and starts the default device; false (with the reason) when there is none.
    bool Start(std::string& failure);

  private:
    static void Callback(void* self, Uint8* stream, int length);
    void Fill(float* out, std::size_t count);
    // Renders `count` samples and returns how far the timeline moved on; `drift` is how
    // far the playing position lags the time the game's clock says it should be at.
    double RenderStep(float* out, std::size_t count, double drift);

    const SoundServices& sound_;
    std::function<double()> clockSeconds_;
    SDL_AudioDeviceID device_ = 0;
    double playingSeconds_ = 0.0; // timeline time of the next sample handed to the device
    bool started_ = false;
    std::vector<float> scratch_;
};

} // namespace garmentia
