#pragma once
// The areas of one colour in a rectangle of the active page (4-connected), for switch play:
// the garments of an open compartment and the places a paint fills are such areas.
#include <vector>

#include "platform/Display.h"

namespace garmentia {

struct ColourArea {
    int Attribute = 0;
    int Pixels = 0;
    Point First;    // its first pixel, row by row from the top left
    Point From, To; // its bounding box
    Point Inside;   // its pixel nearest the middle of the box
};

// Areas of at least `fewestPixels` pixels in the rectangle from-to, in the order of their
// first pixels.
std::vector<ColourArea> FindColourAreas(const Display& screen, Point from, Point to,
                                        int fewestPixels);

} // namespace garmentia
