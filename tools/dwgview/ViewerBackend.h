#pragma once
// The preview has no window and no player: its clock moves on by itself at every wait, so
// pauses in a drawing cost no real time.
#include "platform/Backend.h"

namespace garmentia {

class ViewerBackend final : public Backend {
  public:
    double ElapsedSeconds() override { return seconds_; }
    double SecondsSinceMidnight() override { return 12 * 3600.0 + seconds_; }
    std::string DateText() override { return "01-01-2027"; }
    std::string TimeText() override { return "12:00:00"; }
    void Yield(ScreenServices&) override { seconds_ += 0.05; }
    void PollInput(ScreenServices&) override {}

  private:
    double seconds_ = 0.0;
};

} // namespace garmentia
