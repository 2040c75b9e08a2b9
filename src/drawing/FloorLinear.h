#pragma once
// Integer functions of the form floor((Slope * n + Offset) / Divisor). A digital line's
// coordinates along its steps, and the runs of its rows, all have this form; it lets a line
// be asked where it is at any step, or at which steps it holds a value, without walking it.
#include "drawing/WideCoordinates.h"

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

// The n in [first, last] at which a monotone function lies in [low, high], narrowed into
// [first, last] (emptied when none).
constexpr void NarrowToValues(const FloorLinear& f, Wide low, Wide high, Wide& first, Wide& last) {
    if (f.Slope == 0) {
        const Wide value = f.At(0);
        if (value < low || value > high) last = first - 1;
        return;
    }
    if (f.Slope > 0) {
        first = first > f.FirstAtLeast(low) ? first : f.FirstAtLeast(low);
        last = last < f.LastAtMost(high) ? last : f.LastAtMost(high);
        return;
    }
    // A falling function is the rising one of -n.
    const FloorLinear rising{-f.Slope, f.Offset, f.Divisor};
    const Wide from = -rising.LastAtMost(high), to = -rising.FirstAtLeast(low);
    first = first > from ? first : from;
    last = last < to ? last : to;
}

} // namespace garmentia
