#pragma once
// The paint panel on the right of the screen: its framed face, the box that shows the
// current paint and the eighteen swatches.
#include "closet/ClosetState.h"
#include "platform/ScreenServices.h"

namespace garmentia::artist {

// Draws the whole panel on the active page, with the current-paint box outlined in 9 and
// left white.
void DrawPaintPanel(ClosetState& state, ScreenServices& services);

// Refills the current-paint box with `paint` (a solid attribute or a pattern paint).
void ShowPaintInBox(ClosetState& state, ScreenServices& services, int paint);

} // namespace garmentia::artist
