#pragma once
// The backend in a web page: the canvas, the page's keyboard and mouse, Web Audio, on the
// browser's clock. Every wait hands control back to the browser (the game's loop is
// suspended and resumed), so the page stays live and an idle game costs next to nothing.
// Only this folder includes emscripten's headers.
#include <memory>
#include <string>

#include "platform/Backend.h"
#include "platform/WaitPacing.h"

namespace garmentia {

class WebAudio;
class WebCanvas;
class WebInput;

class WebBackend final : public Backend {
  public:
    WebBackend();
    ~WebBackend() override;

    // Fits the mouse into the services, points the picture key at the page's pictures
    // folder and hands the services' timeline to the page's sound, which plays it once the
    // player's first click or key lets the page make sound.
    std::string Connect(ScreenServices& services) override;
    void Disconnect() override;

    double ElapsedSeconds() override;
    double SecondsSinceMidnight() override;
    std::string DateText() override;
    std::string TimeText() override;
    void Yield(ScreenServices& services) override;
    void PollInput(ScreenServices& services) override;
    // The page's sound control shows the game's sound and keeps it as the page remembers.
    void SoundSwitched(bool on) override;

  private:
    // The clock as the backend itself reads it: not a reading of the game's.
    double Seconds() const;
    void HandToBrowser(int milliseconds);
    // Tells the page's sound when the game scheduled sound beyond what it knew of.
    void AnnounceSound(const ScreenServices& services, double nowSeconds);

    double startMilliseconds_;
    std::unique_ptr<WebCanvas> canvas_;
    std::unique_ptr<WebInput> input_;
    std::unique_ptr<WebAudio> audio_;
    WaitPacing pacing_;
    double lastBrowserTurnSeconds_ = 0.0;
    // Whether the game read the clock since its last wait: a wait without a reading can end
    // only by an event of the page, so it needs no timer.
    bool clockRead_ = true;
    double announcedSoundEnd_ = 0.0;
};

} // namespace garmentia
