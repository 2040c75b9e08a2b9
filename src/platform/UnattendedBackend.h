#pragma once
// A backend for the tools that draw without a window or a player: no input ever comes, and
// the clock moves on by itself at every wait, so a pause in a drawing costs no real time.
#include <string>

#include "platform/Backend.h"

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

} // namespace garmentia
