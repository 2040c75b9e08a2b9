#pragma once
// A backend for the tools that draw without a window or a player: no input ever comes, and
// the clock moves on by itself at every wait, so a pause in a drawing costs no real time.
#include <cstdint>
#include <string>

#include "platform/FileLayer.h"
#include "platform/ScreenServices.h"
#include "platform/VirtualTimeBackend.h"

namespace garmentia {

class UnattendedBackend final : public VirtualTimeBackend {
  public:
    // How far the clock moves at each wait. It starts at noon on 01-01-2027.
    explicit UnattendedBackend(std::int64_t yieldStepMicroseconds)
        : VirtualTimeBackend(CalendarStart{12 * 3600, std::chrono::year{2027} / 1 / 1}),
          yieldStepMicroseconds_(yieldStepMicroseconds) {}

    void Yield(ScreenServices&) override { Clock().Advance(yieldStepMicroseconds_); }
    void PollInput(ScreenServices&) override {}

  private:
    std::int64_t yieldStepMicroseconds_;
};

// What a drawing tool works on: the files of a data folder and a screen in the game's
// graphics mode, with a clock that moves 1 ms at every wait.
struct UnattendedScreen {
    UnattendedBackend Backend{1000};
    DirectoryFileLayer Files;
    ScreenServices Services{Backend, Files};

    explicit UnattendedScreen(const std::string& dataFolder) : Files(dataFolder) {
        Services.Screen.SetGraphicsMode(0, 0);
    }
};

} // namespace garmentia
