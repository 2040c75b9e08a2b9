#include "drawing/geometry/LineBrush.h"

#include "drawing/geometry/BrushFootprint.h"

namespace garmentia {

int StaggerOfLine(const EngineState& pen, int startOffset, int number) {
    if (pen.LineDensity >= 0) return startOffset;
    // Each line switches the offset: to 0 when it is not 0, else to the step.
    const bool firstIsZero = startOffset != 0;
    return (number % 2 == 0) == firstIsZero ? 0 : pen.StaggerStep;
}

Point StaggerMove(const EngineState& pen, int stagger) {
    return pen.Shape == static_cast<int>(BrushShape::Row) ? Point{0, stagger} : Point{stagger, 0};
}

bool UniformStagger(const EngineState& pen, int& stagger) {
    if (pen.LineDensity >= 0) {
        stagger = pen.StaggerOffset;
        return true;
    }
    stagger = 0;
    return pen.StaggerStep == 0;
}

void FinishStagger(EngineState& pen, int startOffset) {
    pen.StaggerOffset = StaggerOfLine(pen, startOffset, BrushLineCount(pen.BrushSize) - 1);
}

} // namespace garmentia
