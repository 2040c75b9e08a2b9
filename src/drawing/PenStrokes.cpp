#include "drawing/PenStrokes.h"

#include <vector>

#include "drawing/geometry/BrushFootprint.h"
#include "drawing/geometry/BrushSpread.h"
#include "drawing/geometry/ChainPieces.h"
#include "drawing/geometry/LineShapeSpread.h"
#include "platform/EllipseOutline.h"

namespace garmentia {
namespace {

// Solid brushes draw their figure once per offset in one colour: that is the figure spread
// over the brush.
void SpreadOverBrush(const EngineState& pen, Display& screen, const std::vector<ChainPiece>& chains,
                     int size, BrushUse use) {
    PaintBrushSpread(screen, pen.Colour, chains, BrushRows(pen.Shape, size, use));
}

// Line shapes widen the box by the stagger along the axis they stagger.
Point StaggeredExtent(const EngineState& pen, int stagger) {
    if (pen.Shape == static_cast<int>(BrushShape::Row))
        return {pen.BoxWidth, stagger + pen.BoxHeight};
    return {stagger + pen.BoxWidth, pen.BoxHeight};
}

} // namespace

void DrawStroke(DrawingState& state, Display& screen, Point from, Point to) {
    EngineState& pen = state.Drawing;
    if (IsLineShape(pen.Shape)) {
        PaintLineShape(pen, screen, [&](int) { return std::vector<LineSegment>{{from, to}}; });
        return;
    }
    SpreadOverBrush(pen, screen, LinePieces(from, to), pen.BrushSize, BrushUse::Stroke);
}

void StampEllipse(DrawingState& state, Display& screen, Point at) {
    const EngineState& pen = state.Drawing;
    if (pen.EllipseRadius < 0) return;
    const double aspect = pen.AspectDenominator == 0
                              ? Display::NoAspect // the screen's own
                              : static_cast<double>(static_cast<float>(pen.AspectNumerator) /
                                                    static_cast<float>(pen.AspectDenominator));
    std::vector<ChainPiece> chains;
    AddOutlinePieces(at, EllipseSemiAxes(pen.EllipseRadius, aspect), chains);
    SpreadOverBrush(pen, screen, chains, pen.BrushSize, BrushUse::Stamp);
}

void StampBox(DrawingState& state, Display& screen, Point at) {
    EngineState& pen = state.Drawing;
    if (IsLineShape(pen.Shape)) {
        PaintLineShape(pen, screen,
                       [&](int stagger) { return BoxSides(at, StaggeredExtent(pen, stagger)); });
        return;
    }
    std::vector<ChainPiece> chains;
    AddLinePieces(BoxSides(at, {pen.BoxWidth, pen.BoxHeight}), chains);
    SpreadOverBrush(pen, screen, chains, pen.BrushSize, BrushUse::Stamp);
}

void DrawDisc(DrawingState& state, Display& screen, Point at) {
    const EngineState& pen = state.Drawing;
    PaintBrushSpread(
        screen, pen.Colour, LinePieces(at, at),
        BrushRows(static_cast<int>(BrushShape::Round), pen.DiscSize, BrushUse::Stroke));
}

} // namespace garmentia
