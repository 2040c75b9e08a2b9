#pragma once
// A backend for the tools that draw without a window or a player: no input ever comes, and
// the clock moves on by itself at every wait, so a pause in a drawing costs no real time.
#include <string>

#include "platform/Backend.h"
#include "platform/FileLayer.h"
#include "platform/ScreenServices.h"

namespace garmentia {

class UnattendedBackend final : public Backend {
  public:
    // How far the clock moves at each wait.
    explicit UnattendedBackend(double yieldStepSeconds) : yieldStepSeconds_(yieldStepSeconds) {}

    double ElapsedSeconds() override { return elapsedSeconds_; }
    double SecondsSinceMidnight() override { return 12 * 3600.0 + elapsedSeconds_; }
    std::string DateText() override { return "01-01-2027"; }
    std::string TimeText() override { return "12:00:00"; }
    void Yield(ScreenServices&) override { elapsedSeconds_ += yieldStepSeconds_; }
    void PollInput(ScreenServices&) override {}

  private:
    double yieldStepSeconds_;
    double elapsedSeconds_ = 0.0;
};

// What a drawing tool works on: the files of a data folder and a screen in the game's
// graphics mode, with a clock that moves 1 ms at every wait.
struct UnattendedScreen {
    UnattendedBackend Backend{0.001};
    DirectoryFileLayer Files;
    ScreenServices Services{Backend, Files};

    explicit UnattendedScreen(const std::string& dataFolder) : Files(dataFolder) {
        Services.Screen.SetGraphicsMode(0, 0);
    }
};

} // namespace garmentia
