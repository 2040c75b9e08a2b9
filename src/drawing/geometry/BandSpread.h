#pragma once
// A figure spread over one band of a brush, in one colour, worked out through a window that
// slides down the figure's rows: each screen row is the union of the figure rows its band
// rows reach, so every figure pixel is counted in once and out once, and every screen row is
// read off in at most one step per run it paints. A thin brush 32767 rows tall over a figure
// as tall costs no more than the figure and the screen.
#include "drawing/geometry/BrushFootprint.h"
#include "drawing/geometry/BrushSpread.h"
#include "platform/Display.h"

namespace garmentia {

// Paints pixels + band in the colour (a negative colour is the text foreground).
void PaintBandSpread(Display& screen, int colour, const PixelRows& pixels, const BrushBand& band);

} // namespace garmentia
