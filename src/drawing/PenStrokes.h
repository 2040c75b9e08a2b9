#pragma once
// What the pen leaves on the screen: strokes along the brush, ellipse and box stamps, and
// discs, all in the current colour and brush of the drawing state.
#include "platform/Display.h"
#include "shell/GameState.h"

namespace garmentia {

void DrawStroke(GameState& state, Display& screen, Point from, Point to);
void StampEllipse(GameState& state, Display& screen, Point at);
void StampBox(GameState& state, Display& screen, Point at);
void DrawDisc(GameState& state, Display& screen, Point at);

} // namespace garmentia
