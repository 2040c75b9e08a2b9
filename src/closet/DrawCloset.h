#pragma once
// The whole closet picture with every door closed, on the page being drawn: the closet
// rows, the figure pictures on the top shelf, the filled frame, side walls, floor, fronts
// and back wall, and the shelf's edge. ErrorCode is 0 first, so the caller can test it
// afterwards for any failure the drawing met.
#include <array>

#include "closet/ClosetState.h"
#include "platform/ScreenServices.h"

namespace garmentia {

inline constexpr int ClosetFrameAttribute = 13;

// The seeds DrawCloset fills the closed fronts from, column by column: y for the left
// column at x 33 and 70 and for the right column at x 550 and 587. The third doors' seeds
// stand at y 120, above their handles: at y 140 the shirts' seed would fall on the bracket
// of its handle and leave that panel unfilled.
inline constexpr std::array<int, 6> ClosetFrontSeedY{30, 74, 120, 190, 240, 290};
inline constexpr std::array<int, 4> ClosetFrontSeedX{33, 70, 550, 587};

void DrawCloset(ClosetState& state, ScreenServices& services);

} // namespace garmentia
