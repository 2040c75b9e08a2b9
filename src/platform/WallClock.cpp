/*
 * Reads the system clock and gives local time as seconds, as text or as a calendar start.
 * LocalTimeNow takes the reading and the other functions only reshape its result.
 */
#include "platform/WallClock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace garmentia {
namespace {

// The returned fields hold whole seconds; secondsIntoMinute adds the fraction that time_t drops.
// Both come from one instant, so hours, minutes and fraction cannot fall on different sides of a
// tick.
std::tm LocalTimeNow(double& secondsIntoMinute) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t whole = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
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
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + secondsIntoMinute;
}

std::string LocalDateText() {
    return FormatLocalTime("%m-%d-%Y");
}

std::string LocalTimeText() {
    return FormatLocalTime("%H:%M:%S");
}

CalendarStart LocalCalendarStart(double& secondsIntoSecond) {
    double secondsIntoMinute = 0.0;
    const std::tm local = LocalTimeNow(secondsIntoMinute);
    // Taking tm_sec off leaves the fraction alone: 42.25 seconds into the minute at second 42
    // gives 0.25.
    secondsIntoSecond = secondsIntoMinute - local.tm_sec;
    CalendarStart start;
    // A leap second (tm_sec 60) counts as the last second of its day.
    start.SecondOfDay = std::min(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec, 86399);
    // tm counts years from 1900 and months from 0, so 127 and 5 become June 2027.
    start.Date =
        std::chrono::year_month_day{std::chrono::year{local.tm_year + 1900},
                                    std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                    std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
    return start;
}

} // namespace garmentia
