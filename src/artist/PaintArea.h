#pragma once
// The paint command: finds the colour that encloses the area under the pointer, looking
// straight up, down, left and right within the stage, and floods the area with the paint.
#include "closet/ClosetState.h"
#include "platform/ScreenServices.h"

namespace garmentia::artist {

inline constexpr int BorderNotFound = 99;

// The border attribute around (x, y): the first different attribute straight above (up
// to y 60), provided that it also occurs below (down to y 300), to the left (to x 142) and
// to the right (to x 498). BorderNotFound otherwise.
int FindBorder(const Display& screen, int x, int y);

// Floods the area at (x, y) with `paint` on the active page. An area without a border
// gets "< Border not found! >"; one whose border is the paint itself is left alone.
void PaintArea(ClosetState& state, ScreenServices& services, int x, int y, int paint);

} // namespace garmentia::artist
