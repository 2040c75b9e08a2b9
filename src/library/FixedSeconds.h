#pragma once
// Durations and clock readings as whole ten-thousandths of a second, so that waits compare
// exactly what was asked for: 0.75 s is 7500, never 0.7499999.
#include <cmath>
#include <compare>
#include <cstdint>

namespace garmentia {

struct FixedSeconds {
    static constexpr std::int64_t PerSecond = 10000;
    std::int64_t TenThousandths = 0;

    friend constexpr auto operator<=>(FixedSeconds, FixedSeconds) = default;
};

// Seconds given as a real - a clock reading, a pause length - to the nearest unit.
inline FixedSeconds NearestFixedSeconds(double seconds) {
    return FixedSeconds{std::llround(seconds * static_cast<double>(FixedSeconds::PerSecond))};
}

// Decimal literals such as 0.75_sec or 3_sec, taken digit by digit so no binary rounding
// creeps in; more than four decimals, or anything but digits and one point, does not compile.
consteval FixedSeconds operator""_sec(const char* literal) {
    std::int64_t units = 0;
    int decimals = -1;
    for (const char* c = literal; *c != '\0'; ++c) {
        if (*c == '.' && decimals < 0) {
            decimals = 0;
            continue;
        }
        if (*c < '0' || *c > '9') throw "a duration is digits with at most one point";
        if (decimals >= 0 && ++decimals > 4) throw "a duration has at most four decimals";
        units = units * 10 + (*c - '0');
    }
    for (int d = decimals < 0 ? 0 : decimals; d < 4; ++d)
        units *= 10;
    return FixedSeconds{units};
}

} // namespace garmentia
