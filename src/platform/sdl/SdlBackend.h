#pragma once
// The backend with a real window, real sound and real input, on a game clock that the
// game's readings move on to the desktop's.
// Callers see no SDL: the devices live behind this class.
#include <memory>
#include <optional>
#include <string>

#include "platform/Backend.h"

namespace garmentia {

struct SdlSettings {
    bool Fullscreen = false;
    int Scale = 0; // whole multiple of 640x480 to start at; 0 picks the largest that fits
    bool Audio = true;
    bool MouseInstalled = true;
};

class SdlBackend final : public Backend {
  public:
    // A window, or nothing with a one-line reason (no display, SDL cannot start).
    static std::unique_ptr<SdlBackend> Open(const SdlSettings& settings, std::string& failure);
    ~SdlBackend() override;

    // Fits the mouse (unless left out) and the sound device, which plays the services'
    // timeline until Disconnect or destruction; the note says when there is no sound device.
    std::string Connect(ScreenServices& services) override;
    void Disconnect() override;

    double ElapsedSeconds() override;
    double SecondsSinceMidnight() override;
    std::string DateText() override;
    std::string TimeText() override;
    // Both throw GameEnded (status 0) when the player closes the window.
    void Yield(ScreenServices& services) override;
    void PollInput(ScreenServices& services) override;
    // In the window's title, for a few seconds.
    void ShowNotice(const std::string& text) override;
    // Over the picture, for a few seconds.
    void ShowPictureSaved(const std::filesystem::path& written) override;

  private:
    struct Devices;
    explicit SdlBackend(const SdlSettings& settings);
    void KeepSoundChoice(const ScreenServices& services);
    // Every Yield and PollInput is one look of the game: noted for a recording, and slowed
    // by the test's knob for the drawing done since the last.
    void BeginLook(const ScreenServices& services);
    // Delivers the desktop's input and shows the picture, unless the devices were read less
    // than a reading's interval ago.
    void ReadDevices(ScreenServices& services);

    SdlSettings settings_;
    std::optional<bool> keptSound_; // the sound choice as the window's memory holds it
    std::unique_ptr<Devices> devices_;
};

} // namespace garmentia
