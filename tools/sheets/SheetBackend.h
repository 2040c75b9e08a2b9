#pragma once
// The contact sheets need no window, clock or input: a backend that only says so.
#include "platform/Backend.h"

namespace garmentia::sheets {

class SheetBackend final : public Backend {
  public:
    double ElapsedSeconds() override { return elapsed_; }
    double SecondsSinceMidnight() override { return 12 * 3600.0 + elapsed_; }
    std::string DateText() override { return "01-01-2027"; }
    std::string TimeText() override { return "12:00:00"; }
    void Yield(ScreenServices&) override { elapsed_ += 0.001; }
    void PollInput(ScreenServices&) override {}

  private:
    double elapsed_ = 0.0;
};

} // namespace garmentia::sheets
