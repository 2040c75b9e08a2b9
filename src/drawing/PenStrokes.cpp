/*
 * Turns the pen fields of the drawing state into calls on the screen painters. Strokes, ellipses
 * and boxes each get a brush copied from the pen at that moment, while a disc takes just colour
 * and size. Strokes and box stamps store the returned stagger offset back in the pen, so the next
 * one starts from it and their order matters.
 */
#include "drawing/PenStrokes.h"

#include "drawing/geometry/BrushPainting.h"
#include "platform/EllipseOutline.h"

namespace garmentia {
namespace {

BrushPen BrushOf(const EngineState& pen) {
    return {pen.Colour,      pen.Shape,       pen.BrushSize,    pen.LineStyle,
            pen.LineDensity, pen.StaggerStep, pen.StaggerOffset};
}

} // namespace

void DrawStroke(DrawingState& state, Display& screen, Point from, Point to) {
    EngineState& pen = state.Drawing;
    pen.StaggerOffset = PaintStroke(screen, BrushOf(pen), from, to);
}

void StampEllipse(DrawingState& state, Display& screen, Point at) {
    const EngineState& pen = state.Drawing;
    if (pen.EllipseRadius < 0) return;
    // A zero denominator selects NoAspect and also keeps the division from running; 1 over 2 gives
    // 0.5, worked out in single precision before widening.
    const double aspect = pen.AspectDenominator == 0
                              ? Display::NoAspect // the screen's own
                              : static_cast<double>(static_cast<float>(pen.AspectNumerator) /
                                                    static_cast<float>(pen.AspectDenominator));
    PaintEllipseStamp(screen, BrushOf(pen), at, EllipseSemiAxes(pen.EllipseRadius, aspect));
}

void StampBox(DrawingState& state, Display& screen, Point at) {
    EngineState& pen = state.Drawing;
    pen.StaggerOffset = PaintBoxStamp(screen, BrushOf(pen), at, {pen.BoxWidth, pen.BoxHeight});
}

void DrawDisc(DrawingState& state, Display& screen, Point at) {
    const EngineState& pen = state.Drawing;
    PaintDisc(screen, pen.Colour, pen.DiscSize, at);
}

} // namespace garmentia
