#pragma once
// A backend whose time is a VirtualClock, which only the backend moves on. A backend that
// wraps another (to watch it, or to feed it) runs on the wrapped one's clock rather than
// relaying each reading, so the two can never tell different times.
#include <optional>
#include <string>

#include "platform/Backend.h"
#include "platform/VirtualClock.h"

namespace garmentia {

class VirtualTimeBackend : public Backend {
  public:
    VirtualTimeBackend(const VirtualTimeBackend&) = delete;
    VirtualTimeBackend& operator=(const VirtualTimeBackend&) = delete;

    double ElapsedSeconds() final { return clock_.ElapsedSeconds(); }
    double SecondsSinceMidnight() final { return clock_.SecondsSinceMidnight(); }
    std::string DateText() final { return clock_.DateText(); }
    std::string TimeText() final { return clock_.TimeText(); }

    VirtualClock& Clock() { return clock_; }
    const VirtualClock& Clock() const { return clock_; }

  protected:
    // On a clock of its own.
    explicit VirtualTimeBackend(const CalendarStart& start) : own_(start), clock_(*own_) {}
    // On the clock of the backend it wraps.
    explicit VirtualTimeBackend(VirtualClock& wrappedClock) : clock_(wrappedClock) {}

  private:
    std::optional<VirtualClock> own_; // empty on a wrapped backend's clock
    VirtualClock& clock_;
};

} // namespace garmentia
