#pragma once
// Chains spread over one band of a solid brush (square, column, row, and the leaning
// shapes). A band row j shifts the figure by Shear * j, so in columns leaned back by
// Shear * row the band is upright, and a screen row takes the leaned runs of the chain rows
// its band rows reach, moved out again. Where a chain's leaned runs still touch row to row
// and move one way (every chain when the band is upright), they make one stretch per screen
// row, found from the two end rows of the window; where they part (a chain leaning against
// the band), each row moves on by a pixel or more, so only as many rows as there are columns
// in reach can land on the screen, and those are spread through the sliding window of
// BandSpread. Either way the cost is bounded by the screen, not by the chain's length.
#include <vector>

#include "drawing/geometry/BrushFootprint.h"
#include "drawing/geometry/ChainPieces.h"
#include "platform/Display.h"

namespace garmentia {

// Paints chains + band in the colour (a negative colour is the text foreground).
void PaintChainsOverBand(Display& screen, int colour, const std::vector<ChainPiece>& chains,
                         const BrushBand& band);

} // namespace garmentia
