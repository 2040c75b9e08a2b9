#pragma once
// The line shapes (Column, Row, Rising, Falling) draw one styled line per offset: copies of
// the figure stepping along the brush's direction, every line alike or, when the stagger
// switches, two sets of every second line, each set moved by its own stagger. A copy of a
// figure pixel stays on the pixel's transversal (the line through it along the brush) and
// only moves along it. A straight figure line meets a transversal at a stretch of
// consecutive steps, found in closed form, along which it moves one pixel a step; the copies
// of the steps its style draws cover that stretch, widened by the copies' reach. A brush of
// a few dozen lines or more closes the style's gaps, so each transversal crossing the screen
// takes one stretch (per row parity) from its first and last drawn step; a shorter brush
// reaches only a little beyond the screen, and its drawn steps there are visited one by one.
// The stretches are then painted row by row. The cost is bounded by the screen's size,
// whatever the brush's or the figure's, and the pixels are exactly those of the lines drawn
// one by one.
#include <functional>
#include <vector>

#include "drawing/geometry/BrushPen.h"
#include "drawing/geometry/ChainPieces.h"
#include "platform/Display.h"

namespace garmentia {

// The lines one line of the brush draws before its own offset, given the line's stagger
// offset: each styled from its first pixel.
using LineShapeFigure = std::function<std::vector<LineSegment>(int stagger)>;

// Paints every line of the pen's line shape and size in the pen's colour and line style,
// as drawing them one by one would, and returns the stagger offset that would leave.
int PaintLineShape(const BrushPen& pen, Display& screen, const LineShapeFigure& figure);

} // namespace garmentia
