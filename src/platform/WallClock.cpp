/*
 * Takes one reading of the system clock per call and presents it in the local time zone, as
 * seconds since midnight or as text.
 */
#include "platform/WallClock.h"

#include <chrono>
#include <ctime>

namespace garmentia {
namespace {

std::tm LocalTimeNow(double& secondsIntoMinute) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t whole = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    // to_time_t gives whole seconds; what it left out is added back, so 56.25 s into a minute
    // stays 56.25.
    const auto sinceWhole = now - std::chrono::system_clock::from_time_t(whole);
    secondsIntoMinute = local.tm_sec + std::chrono::duration<double>(sinceWhole).count();
    return local;
}

std::string FormatLocalTime(const char* format) {
    double ignored = 0.0;
    const std::tm local = LocalTimeNow(ignored);
    char text[32];
    std::strftime(text, sizeof text, format, &local);
    return text;
}

} // namespace

double LocalSecondsSinceMidnight() {
    double secondsIntoMinute = 0.0;
    const std::tm local = LocalTimeNow(secondsIntoMinute);
    // Built from the clock's face, not from elapsed time, so it matches LocalTimeText even on a
    // day when the clocks change: 01:02:03.5 gives 3723.5.
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + secondsIntoMinute;
}

std::string LocalDateText() {
    return FormatLocalTime("%m-%d-%Y");
}

std::string LocalTimeText() {
    return FormatLocalTime("%H:%M:%S");
}

} // namespace garmentia
