#pragma once
// The artist mode's current paint: a solid attribute 0-15 (never 9), or one of the closet
// data file's three fill patterns.
#include <string>

#include "closet/ClosetState.h"

namespace garmentia::artist {

inline constexpr int WhitePaint = 15;
inline constexpr int ShadowAttribute = 9; // the panel's shadow; picked, it gives 8
inline constexpr int OutlineAttribute = 8;
inline constexpr int FirstPatternPaint = 17, LastPatternPaint = 19;

inline bool IsPatternPaint(int paint) {
    return paint >= FirstPatternPaint && paint <= LastPatternPaint;
}

// FillPattern1-3 for paints 17-19.
inline const std::string& PatternOfPaint(const ClosetState& state, int paint) {
    if (paint == FirstPatternPaint) return state.FillPattern1;
    if (paint == FirstPatternPaint + 1) return state.FillPattern2;
    return state.FillPattern3;
}

} // namespace garmentia::artist
