/*
 * Waits by polling the clock in ten-thousandths of a second and yielding between readings. Delay
 * measures from its own start, but PaceWait measures from the end of its previous call, so work
 * done in between counts towards the interval. Its counter asks for the interval display on the
 * way in and tells how long the wait was on the way out.
 */
#include "library/Timing.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "library/TextLines.h"

namespace garmentia {
namespace {

std::int64_t ClockUnits(ScreenServices& services) {
    return NearestFixedSeconds(services.Clock()).TenThousandths;
}

// "[##.###]": two integer places, three decimals; a number too wide for them gets a
// leading "%" as the overflow mark.
std::string FormatInterval(FixedSeconds interval) {
    const std::int64_t units = interval.TenThousandths;
    // Division drops the remainder towards zero, so the added 5 takes the number's sign: 7505
    // becomes 751 and -7505 becomes -751.
    const std::int64_t thousandths = (units >= 0 ? units + 5 : units - 5) / 10;
    char digits[32];
    // The sign is written separately because -0.5 has a whole part of 0, which would lose it.
    std::snprintf(digits, sizeof digits, "%s%lld.%03lld", thousandths < 0 ? "-" : "",
                  static_cast<long long>(std::llabs(thousandths) / 1000),
                  static_cast<long long>(std::llabs(thousandths) % 1000));
    // Built by appending: GCC 12 misreports insert-at-front on a short string as an
    // overlapping copy in optimised builds.
    const std::string number = digits;
    std::string framed = "[";
    // The number fills six places: 0.750 becomes "[ 0.750]" and 100.000 becomes "[%100.000]".
    if (number.size() < 6) framed.append(6 - number.size(), ' ');
    if (number.size() > 6) framed += '%';
    framed += number;
    framed += ']';
    return framed;
}

void ShowInterval(LibraryState& state, ScreenServices& services, int lineWidth,
                  FixedSeconds interval) {
    const int row = services.Screen.CursorRow();
    const int column = services.Screen.CursorColumn();
    const bool visible = services.Screen.CursorVisible();
    if (lineWidth == 40)
        PlaceCursor(state, services, 24, 32, false);
    else
        PlaceCursor(state, services, 25, 70, false);
    services.Screen.Print(FormatInterval(interval), true);
    PlaceCursor(state, services, row, column, visible);
}

} // namespace

void Delay(ScreenServices& services, FixedSeconds duration) {
    const std::int64_t start = ClockUnits(services);
    std::int64_t now = start;
    // The absolute difference lets a clock that jumps far back end the wait instead of prolonging
    // it. A duration of 0 returns without yielding.
    while (std::llabs(now - start) < duration.TenThousandths) {
        services.Yield();
        now = ClockUnits(services);
    }
}

void PaceWait(LibraryState& state, ScreenServices& services, int lineWidth, FixedSeconds interval,
              int& counter) {
    if (counter > 0) ShowInterval(state, services, lineWidth, interval);
    counter = 0;
    std::int64_t& last = state.Library.PaceWaitLastReading;
    std::int64_t now = ClockUnits(services);
    while (std::llabs(now - last) < interval.TenThousandths) {
        services.Yield();
        // Each yield lowers the counter, down to -999 at the least; 0 on return means the interval
        // had already passed.
        if (counter > -999) --counter;
        now = ClockUnits(services);
    }
    // The next interval starts from this reading, so a late call is not made up for by shorter
    // waits.
    last = now;
}

} // namespace garmentia
