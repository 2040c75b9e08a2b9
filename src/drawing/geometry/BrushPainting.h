#pragma once
// The brush geometry's front: what the engine's strokes and stamps call. Each paints what
// the plain rule paints (the figure drawn once at every offset of the brush's footprint,
// each line shape's line in its style and stagger), at a cost bounded by the screen rather
// than by the brush or the figure. How, and which test holds each way to the plain rule:
// README.md beside this header.
#include "drawing/geometry/BrushPen.h"
#include "platform/Display.h"
#include "platform/EllipseOutline.h"

namespace garmentia {

// A line from `from` to `to` along the brush; returns the stagger offset it leaves.
int PaintStroke(Display& screen, const BrushPen& pen, Point from, Point to);
// A box outline from `corner` to `corner` + `extent` at every offset of the brush (a line
// shape widens it by each line's stagger); returns the stagger offset it leaves.
int PaintBoxStamp(Display& screen, const BrushPen& pen, Point corner, Point extent);
// An ellipse outline at every offset of the brush, solid whatever the shape: it leaves the
// stagger as it was.
void PaintEllipseStamp(Display& screen, const BrushPen& pen, Point centre, EllipseAxes axes);
// A disc: one point spread over the round brush of `size`.
void PaintDisc(Display& screen, int colour, int size, Point at);

} // namespace garmentia
