/*
 * Keeps one count of elapsed microseconds and derives seconds, time of day and date from it. Each
 * public reading defined here goes through TakeReading exactly once before it uses the count,
 * TimeText by way of SecondsSinceMidnight, so a replay's steps meet the same reading numbers.
 */
#include "platform/VirtualClock.h"

#include <cstdio>

namespace garmentia {
namespace {

constexpr std::int64_t MicrosecondsPerSecond = 1'000'000;
constexpr std::int64_t MicrosecondsPerDay = 86'400 * MicrosecondsPerSecond;

std::string TwoDigits(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

} // namespace

void VirtualClock::TakeReading() const {
    // All steps due by now are taken and the last one wins; each sets the count outright instead
    // of adding to it. Testing before the increment lets a step at 0 show in the very first
    // reading.
    while (!steps_.empty() && steps_.front().AtReading <= readingCount_) {
        elapsedMicroseconds_ = steps_.front().Microseconds;
        steps_.pop_front();
    }
    ++readingCount_;
}

double VirtualClock::ElapsedSeconds() const {
    TakeReading();
    return static_cast<double>(elapsedMicroseconds_) / MicrosecondsPerSecond;
}

std::int64_t VirtualClock::MicrosecondsSinceStartOfDay() const {
    return start_.SecondOfDay * MicrosecondsPerSecond + elapsedMicroseconds_;
}

double VirtualClock::SecondsSinceMidnight() const {
    TakeReading();
    const std::int64_t ofDay = MicrosecondsSinceStartOfDay() % MicrosecondsPerDay;
    return static_cast<double>(ofDay) / MicrosecondsPerSecond;
}

std::string VirtualClock::DateText() const {
    TakeReading();
    // From second 36000 of 06-15, 15 hours on makes 90000 seconds: one whole day, so 06-16, with
    // 3600 left as 01:00:00.
    const std::chrono::days daysGone{MicrosecondsSinceStartOfDay() / MicrosecondsPerDay};
    const std::chrono::year_month_day date{std::chrono::sys_days{start_.Date} + daysGone};
    return TwoDigits(static_cast<int>(static_cast<unsigned>(date.month()))) + "-" +
           TwoDigits(static_cast<int>(static_cast<unsigned>(date.day()))) + "-" +
           std::to_string(static_cast<int>(date.year()));
}

std::string VirtualClock::TimeText() const {
    const auto second = static_cast<int>(SecondsSinceMidnight());
    return TwoDigits(second / 3600) + ":" + TwoDigits(second / 60 % 60) + ":" +
           TwoDigits(second % 60);
}

} // namespace garmentia
