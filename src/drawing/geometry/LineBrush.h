#pragma once
// The line shapes (Column, Row, Rising, Falling) draw one styled line per offset, each
// shifted by the stagger: the offset switches before every line while the density is
// negative, whether or not the line reaches the screen.
#include "drawing/geometry/BrushPen.h"
#include "platform/Display.h"

namespace garmentia {

// The stagger offset of line `number` when the brush started at `startOffset`, and the
// offset the brush leaves behind.
int StaggerOfLine(const BrushPen& pen, int startOffset, int number);
int StaggerLeftBehind(const BrushPen& pen, int startOffset);

// Whether every line of the brush takes the same stagger offset: so it is when the density
// is not negative or its step is 0. Solid lines staggered alike make one solid figure again,
// which a spread over the brush paints far faster.
bool UniformStagger(const BrushPen& pen);
// How far a stagger of `stagger` moves a line: Row lines down, the others right.
Point StaggerMove(const BrushPen& pen, int stagger);

} // namespace garmentia
