#pragma once
// What the brush geometry reads of the engine's pen: the engine fills one from its state for
// each stroke or stamp and keeps the stagger offset the brush hands back.
#include <cstdint>

#include "drawing/geometry/BrushShape.h"

namespace garmentia {

struct BrushPen {
    int Colour = 15;
    BrushShape Shape = BrushShape::Square;
    int BrushSize = 0;
    // The line shapes' style and stagger: LineStyle is the styled lines' bit pattern; while
    // LineDensity is negative, the stagger offset switches between 0 and StaggerStep before
    // every line.
    std::uint16_t LineStyle = 0xFFFF;
    int LineDensity = 100;
    int StaggerStep = 0;
    int StaggerOffset = 0;
};

} // namespace garmentia
