#pragma once
// Integer functions of the form floor((Slope * n + Offset) / Divisor). A digital line's
// coordinates along its steps, and the runs of its rows, all have this form; it lets a line
// be asked where it is at any step, or at which steps it holds a value, without walking it.
#include "drawing/geometry/WideCoordinates.h"

namespace garmentia {

// Division rounding toward minus infinity, and toward plus infinity; the divisor is positive.
constexpr Wide FloorDiv(Wide value, Wide divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}
constexpr Wide CeilDiv(Wide value, Wide divisor) {
    return -FloorDiv(-value, divisor);
}

struct FloorLinear {
    Wide Slope = 0, Offset = 0, Divisor = 1; // Divisor > 0

    static constexpr FloorLinear Exact(Wide slope, Wide offset) { return {slope, offset, 1}; }

    constexpr Wide At(Wide n) const {
        return Divisor == 1 ? Slope * n + Offset : FloorDiv(Slope * n + Offset, Divisor);
    }
    // this + slope * n + offset
    constexpr FloorLinear Plus(Wide slope, Wide offset) const {
        return {Slope + slope * Divisor, Offset + offset * Divisor, Divisor};
    }
    // -this, as floor: -floor(v / d) = floor((d - 1 - v) / d).
    constexpr FloorLinear Negated() const { return {-Slope, Divisor - 1 - Offset, Divisor}; }
    // The function of m = (n - from) / step for n = from + step * m.
    constexpr FloorLinear Stepped(Wide from, Wide step) const {
        return {Slope * step, Offset + Slope * from, Divisor};
    }

    // For a rising function (Slope > 0): the first n with At(n) >= value, the last with
    // At(n) <= value.
    constexpr Wide FirstAtLeast(Wide value) const {
        return CeilDiv(value * Divisor - Offset, Slope);
    }
    constexpr Wide LastAtMost(Wide value) const {
        return FloorDiv((value + 1) * Divisor - Offset - 1, Slope);
    }
};

// The n of `within` at which a monotone function lies in [low, high] (empty when none).
constexpr WideRange NarrowToValues(const FloorLinear& f, Wide low, Wide high, WideRange within) {
    if (f.Slope == 0) {
        const Wide value = f.At(0);
        return value < low || value > high ? WideRange{within.First, within.First - 1} : within;
    }
    WideRange values{f.FirstAtLeast(low), f.LastAtMost(high)};
    if (f.Slope < 0) { // a falling function is the rising one of -n
        const FloorLinear rising{-f.Slope, f.Offset, f.Divisor};
        values = {-rising.LastAtMost(high), -rising.FirstAtLeast(low)};
    }
    return {within.First > values.First ? within.First : values.First,
            within.Last < values.Last ? within.Last : values.Last};
}

} // namespace garmentia
