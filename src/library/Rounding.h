#pragma once
// The library rounds to the nearest integer with halves going to the even neighbour
// (26.5 -> 26, 29.5 -> 30), as the game's arithmetic always has.
#include <cmath>

namespace garmentia {

inline int RoundHalfEven(double value) {
    // nearbyint follows the current rounding mode, which the program never changes from
    // round-to-nearest-even.
    return static_cast<int>(std::nearbyint(value));
}

} // namespace garmentia
