#pragma once
// Painting a closed area so it covers whatever lies under it: the outline goes down
// first in a mask colour no finished picture keeps, the fill then runs up to that mask
// over every older line inside, and the outline is drawn again in the outline colour.
#include <vector>

#include "DrawingBuilder.h"

namespace garmentia::wardrobe {

inline constexpr int MaskColour = 14;
inline constexpr int OutlineColour = 0;
inline constexpr int NoTile = -1;

struct Area {
    std::vector<Path> Outlines; // each closed
    std::vector<Pt> Seeds;      // one inside every separately enclosed piece
    int Colour = 15;
    int Tile = NoTile; // a tile pattern laid over the colour
};

void PaintArea(DrawingBuilder& builder, const Area& area);
// Detail lines inside an area, in the outline colour.
void DrawLines(DrawingBuilder& builder, const std::vector<Path>& lines, int colour = OutlineColour);

} // namespace garmentia::wardrobe
