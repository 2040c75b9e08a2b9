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

    // Fits the mouse into the services and hands their timeline to the page's sound, which
    // plays it once the player's first click or key lets the page make sound.
    std::string Connect(ScreenServices& services) override;
    void Disconnect() override;

    double ElapsedSeconds() override;
    double SecondsSinceMidnight() override;
    std::string DateText() override;
    std::string TimeText() override;
    void Yield(ScreenServices& services) override;
    void PollInput(ScreenServices& services) override;

  private:
    void HandToBrowser(int milliseconds);

    double startMilliseconds_;
    std::unique_ptr<WebCanvas> canvas_;
    std::unique_ptr<WebInput> input_;
    std::unique_ptr<WebAudio> audio_;
    WaitPacing pacing_;
    double lastBrowserTurnSeconds_ = 0.0;
};

} // namespace garmentia
