#pragma once
// What the pen leaves on the screen: strokes along the brush, ellipse and box stamps, and
// discs, all in the current colour and brush of the drawing state.
#include "drawing/DrawingState.h"
#include "platform/Display.h"

namespace garmentia {

void DrawStroke(DrawingState& state, Display& screen, Point from, Point to);
void StampEllipse(DrawingState& state, Display& screen, Point at);
void StampBox(DrawingState& state, Display& screen, Point at);
void DrawDisc(DrawingState& state, Display& screen, Point at);

} // namespace garmentia
