#pragma once
// Coordinates a drawing can reach: 16-bit points moved by brushes of up to 32767 and by
// staggers, added and multiplied together, which int cannot always hold. The screen's last
// column and row are given in the same type, as the primitives take them (a viewport only
// narrows what they reach).
#include <cstdint>

#include "platform/Display.h"

namespace garmentia {

using Wide = std::int64_t;

inline constexpr Wide LastScreenColumn = Display::LastX;
inline constexpr Wide LastScreenRow = Display::LastY;

// Steps, places or rows First to Last of something; none when First > Last.
template <class Number> struct Range {
    Number First = 0, Last = -1;
    constexpr bool Empty() const { return First > Last; }
};
using WideRange = Range<Wide>;

} // namespace garmentia
