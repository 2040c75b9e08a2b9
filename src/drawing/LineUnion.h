#pragma once
// A line-shape brush of many lines draws copies of at most two figures (one per stagger
// offset), each copy one step further along the brush's direction than the one before.
// Row lines step along the rows: their union is worked out per screen row as runs of every
// pixel or every second pixel. The others step a row at a time, so the copies of one figure
// are that figure spread over a band of every first or second row (BandSpread). Either way
// the work is bounded by the figure and the screen rather than by the number of lines times
// their length, and the pixels are exactly those of the lines drawn one by one.
#include <functional>
#include <vector>

#include "drawing/EngineState.h"
#include "platform/Display.h"

namespace garmentia {

// From this many lines on, a brush is painted as a union.
inline constexpr int UnionFromLines = 48;

// The pixels one line draws before its own shift, given the line's stagger offset.
using LineFigure = std::function<const std::vector<Point>&(int stagger)>;

// Paints every line of the pen's line shape and size, as ForEachReachingLine would have them
// drawn with `figure`, and leaves the stagger offset as it does.
void PaintLineUnion(EngineState& pen, Display& screen, const LineFigure& figure);

} // namespace garmentia
