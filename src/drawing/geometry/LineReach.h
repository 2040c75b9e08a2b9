#pragma once
// A line's spread over a nested brush, on every screen row at once. A line piece's run ends
// are floor((P * r + Q) / D) of its row r (ChainPieces), so a row's end paired with brush row
// k = y - r is floor((P * y + Q + (D * e_k - P * k)) / D) for the brush row's end e_k: the
// greatest over the rows a screen row pairs with follows from the greatest D * e_k - P * k
// over the brush rows it pairs with. Those windows slide along the brush a row at a time as
// the screen row grows, so what every window holds is searched once and the rest is summed
// up from its ends: a few steps per screen row however long the line or large the brush.
#include <vector>

#include "drawing/geometry/ChainPieces.h"
#include "drawing/geometry/NestedSearch.h"

namespace garmentia {

// The right and left ends of the spread of a line piece over the brush whose rows firstJ..lastJ
// cover something, for screen rows from..to (those the line reaches), row `from` first. Ends
// past the screen's edges may stand for any end past them.
void LineEndsOverNestedBrush(const ChainPiece& line, const BrushRowCache& brush, int firstJ,
                             int lastJ, int from, int to, std::vector<Wide>& rights,
                             std::vector<Wide>& lefts);

} // namespace garmentia
