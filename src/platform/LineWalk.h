#pragma once
// The one line rasteriser: the screen's line primitive draws with it, and the drawing
// engine traces with it when it works out a whole brush of lines at once, so both always
// agree on the pixels of a line.
#include "platform/Display.h"

#include <cstdlib>

namespace garmentia {

// Calls visit(point, place) for every pixel from `from` to `to` in drawing order; place
// counts from 0 along the line and picks the bit of a line style. The pixels depend only
// on the difference of the end points, so a shifted line is the same pixels shifted.
template <class Visit> void WalkLine(Point from, Point to, Visit visit) {
    const int deltaX = std::abs(to.X - from.X);
    const int deltaY = -std::abs(to.Y - from.Y);
    const int stepX = from.X < to.X ? 1 : -1;
    const int stepY = from.Y < to.Y ? 1 : -1;
    int error = deltaX + deltaY;
    Point at = from;
    for (unsigned place = 0;; ++place) {
        visit(at, place);
        if (at == to) break;
        const int doubled = 2 * error;
        if (doubled >= deltaY) {
            error += deltaY;
            at.X += stepX;
        }
        if (doubled <= deltaX) {
            error += deltaX;
            at.Y += stepY;
        }
    }
}

// Whether the style draws the pixel at `place` along a line: bit 15 first, repeating.
inline bool StyleDraws(std::uint16_t style, unsigned place) {
    return (style & (0x8000u >> (place & 15u))) != 0;
}

} // namespace garmentia
