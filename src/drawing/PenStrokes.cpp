#include "drawing/PenStrokes.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "drawing/BrushFootprint.h"

namespace garmentia {
namespace {

bool IsLineShape(int shape) {
    return shape >= 2 && shape <= 5;
}

// Line shapes of a negative density alternate their lines by the stagger step.
int SwitchStagger(DrawingState& pen) {
    if (pen.LineDensity < 0) pen.StaggerOffset = pen.StaggerOffset != 0 ? 0 : pen.StaggerStep;
    return pen.StaggerOffset;
}

std::int64_t Magnitude(int value) {
    return std::llabs(static_cast<long long>(value));
}

const std::vector<BrushOffset>& Footprint(const DrawingState& pen, int size, BrushUse use,
                                          std::int64_t pixelsPerOffset) {
    static thread_local std::vector<BrushOffset> offsets;
    BuildBrushFootprint(pen.Shape, LimitBrushSize(pen.Shape, size, pixelsPerOffset), use, offsets);
    return offsets;
}

Point Shifted(Point at, int dx, int dy) {
    return {at.X + dx, at.Y + dy};
}

} // namespace

void DrawStroke(GameState& state, Display& screen, Point from, Point to) {
    DrawingState& pen = state.Drawing;
    const std::int64_t length = std::max(Magnitude(to.X - from.X), Magnitude(to.Y - from.Y)) + 1;
    const auto shape = static_cast<BrushShape>(pen.Shape);
    for (const BrushOffset& offset : Footprint(pen, pen.BrushSize, BrushUse::Stroke, length)) {
        if (!IsLineShape(pen.Shape)) {
            const int i = offset.I, j = offset.J;
            screen.Line(Shifted(from, i, j), Shifted(to, i, j), pen.Colour);
            continue;
        }
        const int o = SwitchStagger(pen);
        int dx = offset.I + o, dy = offset.J;
        if (shape == BrushShape::Column) dx = o;
        if (shape == BrushShape::Row) dy = o;
        screen.Line(Shifted(from, dx, dy), Shifted(to, dx, dy), pen.Colour, pen.LineStyle);
    }
}

void StampEllipse(GameState& state, Display& screen, Point at) {
    DrawingState& pen = state.Drawing;
    if (pen.EllipseRadius < 0) return;
    const double aspect = pen.AspectDenominator == 0
                              ? 0.0 // the screen's own aspect
                              : static_cast<double>(static_cast<float>(pen.AspectNumerator) /
                                                    static_cast<float>(pen.AspectDenominator));
    const std::int64_t perimeter = 8 * static_cast<std::int64_t>(pen.EllipseRadius) + 8;
    const auto shape = static_cast<BrushShape>(pen.Shape);
    for (const BrushOffset& offset : Footprint(pen, pen.BrushSize, BrushUse::Stamp, perimeter)) {
        const int i = shape == BrushShape::Column ? 0 : offset.I;
        const int j = shape == BrushShape::Row ? 0 : offset.J;
        screen.Ellipse(Shifted(at, i, j), pen.EllipseRadius, pen.Colour, 0.0, 0.0, aspect, true);
    }
}

void StampBox(GameState& state, Display& screen, Point at) {
    DrawingState& pen = state.Drawing;
    const std::int64_t perimeter = 2 * (Magnitude(pen.BoxWidth) + Magnitude(pen.BoxHeight)) + 4;
    const auto shape = static_cast<BrushShape>(pen.Shape);
    for (const BrushOffset& offset : Footprint(pen, pen.BrushSize, BrushUse::Stamp, perimeter)) {
        if (!IsLineShape(pen.Shape)) {
            const Point corner = Shifted(at, offset.I, offset.J);
            screen.Box(corner, Shifted(corner, pen.BoxWidth, pen.BoxHeight), pen.Colour);
            continue;
        }
        // The far corner takes the stagger once more, so staggered boxes also widen by it.
        const int o = SwitchStagger(pen);
        Point corner = Shifted(at, offset.I + o, offset.J);
        Point extent{o + pen.BoxWidth, pen.BoxHeight};
        if (shape == BrushShape::Column) corner = Shifted(at, o, offset.J);
        if (shape == BrushShape::Row) {
            corner = Shifted(at, offset.I, o);
            extent = {pen.BoxWidth, o + pen.BoxHeight};
        }
        screen.Box(corner, Shifted(corner, extent.X, extent.Y), pen.Colour, pen.LineStyle);
    }
}

void DrawDisc(GameState& state, Display& screen, Point at) {
    static thread_local std::vector<BrushOffset> offsets;
    const DrawingState& pen = state.Drawing;
    BuildBrushFootprint(static_cast<int>(BrushShape::Round),
                        LimitBrushSize(static_cast<int>(BrushShape::Round), pen.DiscSize, 1),
                        BrushUse::Stroke, offsets);
    for (const BrushOffset& offset : offsets)
        screen.SetPoint(Shifted(at, offset.I, offset.J), pen.Colour);
}

} // namespace garmentia
