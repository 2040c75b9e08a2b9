#pragma once
// Replays the garment in slot `item` of the drawing store onto the figure at FigureX,
// after a tone whose pitch tells the item and kind. The credits draw the title drawing the
// same way (slot 0, kind 0).
#include "drawing/DrawingState.h"
#include "platform/ScreenServices.h"

namespace garmentia {

inline constexpr const char* PleaseChooseAgainMessage = "< Please choose again! >";

// An empty slot (point count 0) leaves PleaseChooseAgainMessage in MessageText and draws
// nothing.
void DrawStoredItem(DrawingState& state, ScreenServices& services, int kind, int item);

} // namespace garmentia
