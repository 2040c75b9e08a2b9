#pragma once
// A figure spread over the round brush or the diamond, in one colour. Their rows nest: each
// row lies within the rows between it and row 0. The figure is split into chains, runs of
// one per row each touching the one above (a line is one chain, an outline two); a chain
// spread over such a brush leaves one run per screen row, from the least left end to the
// greatest right end its pairs of a chain row and a brush row reach. Those are sought by
// halving the brush rows and dropping halves that cannot beat what was found, so a huge
// brush under a long stroke costs little more per screen row than a small one.
#include "drawing/BrushFootprint.h"
#include "drawing/BrushSpread.h"
#include "platform/Display.h"

namespace garmentia {

// Paints pixels + brush in the colour (a negative colour is the text foreground); the brush
// must be one whose rows nest (BrushRows::Bands is false for it).
void PaintNestedSpread(Display& screen, int colour, const PixelRows& pixels,
                       const BrushRows& brush);

} // namespace garmentia
