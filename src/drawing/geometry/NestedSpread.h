#pragma once
// Chains spread over the round brush or the diamond, in one colour. Their rows nest: each
// row lies within the rows between it and row 0, and all hold offset 0. A chain (its runs
// touching row to row) spread over such a brush leaves one stretch per screen row, from the
// least left end to the greatest right end that a chain row and the brush row pairing with
// it reach. Those are sought by halving the chain's rows: a half's right ends are bounded by
// its end row's run (the runs move one way) plus the brush row nearest row 0 it pairs with
// (the widest), and halves that cannot beat what was found are dropped. A row that is found
// to reach past the screen's edge needs no more search, so a huge brush over a chain
// crossing the screen costs a few steps per screen row.
#include <vector>

#include "drawing/geometry/BrushFootprint.h"
#include "drawing/geometry/ChainPieces.h"
#include "platform/Display.h"

namespace garmentia {

// Paints chains + brush in the colour (a negative colour is the text foreground); the brush
// must be one whose rows nest (BrushRows::Bands is false for it).
void PaintChainsOverNestedBrush(Display& screen, int colour, const std::vector<ChainPiece>& chains,
                                const BrushRows& brush);

} // namespace garmentia
