#pragma once
// Clearing a compartment's rectangle, and drawing its closed front: two door panels with a
// handle between them, or a drawer front with its knob, filled in the closet's colour.
#include <string_view>

#include "closet/ClosetGeometry.h"
#include "closet/ClosetState.h"
#include "platform/ScreenServices.h"

namespace garmentia {

inline constexpr int ClosetLineAttribute = 5; // the closet's outlines; its fills stop here
inline constexpr int ClosetFrontAttribute = 6;
inline constexpr std::string_view DoorHandle = "[\xBA]"; // "[", the double vertical line, "]"
inline constexpr std::string_view DrawerKnob = "\xEF";

// Sets the rectangle as viewport filled with 0 (and a border of borderAttribute one pixel
// outside it, unless negative), then resets the viewport.
void ClearRectangle(ClosetState& state, ScreenServices& services, const PixelRect& rect,
                    int borderAttribute);

// Redraws compartment 1-14 closed, on the page being drawn.
void DrawClosedFront(ClosetState& state, ScreenServices& services, int compartment);

} // namespace garmentia
