#pragma once
// A Backend for tests with a virtual clock. Every Yield moves both clocks on by
// YieldStepSeconds (1 ms unless changed); the wall clock wraps at midnight. PollInput and
// Yield both run the scripted OnPoll callback, which may change services.Mouse or push
// keys, so a test can say what the devices do at the n-th poll.
//
//   FakeBackend backend;
//   backend.ClockSeconds = 86399.5;                 // half a second before midnight
//   backend.OnPoll = [&](ScreenServices& services) {
//       services.Mouse.ButtonMask = backend.Polls < 50 ? 1 : 0;
//   };
#include <functional>
#include <string>
#include <vector>

#include "platform/Backend.h"

namespace garmentia {

class FakeBackend final : public Backend {
  public:
    static constexpr double SecondsPerDay = 86400.0;

    double ClockSeconds = 12 * 3600.0; // wall clock, seconds since midnight
    double ElapsedClockSeconds = 0.0;  // monotonic clock
    double YieldStepSeconds = 0.001;
    std::string Date = "01-02-2026";
    std::string Time = "12:00:00";
    bool PaletteSupported = true;
    int Polls = 0;  // PollInput calls so far
    int Yields = 0; // Yield calls so far
    std::function<void(ScreenServices&)> OnPoll;

    double ElapsedSeconds() override { return ElapsedClockSeconds; }
    double SecondsSinceMidnight() override { return ClockSeconds; }
    std::string DateText() override { return Date; }
    std::string TimeText() override { return Time; }
    bool SupportsPalette() const override { return PaletteSupported; }
    // The notices shown so far, in order.
    std::vector<std::string> Notices;
    void ShowNotice(const std::string& text) override { Notices.push_back(text); }

    // Moves the virtual time on by `seconds`, wrapping the wall clock at midnight.
    void Advance(double seconds) {
        ElapsedClockSeconds += seconds;
        ClockSeconds += seconds;
        while (ClockSeconds >= SecondsPerDay)
            ClockSeconds -= SecondsPerDay;
    }
    void Yield(ScreenServices& services) override {
        ++Yields;
        Advance(YieldStepSeconds);
        if (OnPoll) OnPoll(services);
    }
    void PollInput(ScreenServices& services) override {
        ++Polls;
        if (OnPoll) OnPoll(services);
    }
};

} // namespace garmentia
