#include "drawing/geometry/LineBrush.h"

#include "drawing/geometry/BrushFootprint.h"

namespace garmentia {

int StaggerOfLine(const BrushPen& pen, int startOffset, int number) {
    if (pen.LineDensity >= 0) return startOffset;
    // Each line switches the offset: to 0 when it is not 0, else to the step.
    const bool firstIsZero = startOffset != 0;
    return (number % 2 == 0) == firstIsZero ? 0 : pen.StaggerStep;
}

Point StaggerMove(const BrushPen& pen, int stagger) {
    return pen.Shape == BrushShape::Row ? Point{0, stagger} : Point{stagger, 0};
}

bool UniformStagger(const BrushPen& pen) {
    return pen.LineDensity >= 0 || pen.StaggerStep == 0;
}

int StaggerLeftBehind(const BrushPen& pen, int startOffset) {
    return StaggerOfLine(pen, startOffset, BrushLineCount(pen.BrushSize) - 1);
}

} // namespace garmentia
