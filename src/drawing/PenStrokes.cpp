#include "drawing/PenStrokes.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>

#include "drawing/BrushFootprint.h"
#include "drawing/BrushSpread.h"
#include "drawing/LineBrush.h"
#include "drawing/LineUnion.h"
#include "platform/EllipseOutline.h"
#include "platform/LineWalk.h"

namespace garmentia {
namespace {

constexpr std::uint16_t SolidStyle = 0xFFFF;

Point Moved(Point at, Point by) {
    return {at.X + by.X, at.Y + by.Y};
}

// Solid brushes draw their figure once per offset in one colour: that is the figure spread
// over the brush.
void SpreadOverBrush(const EngineState& pen, Display& screen, PixelRows& pixels, int size,
                     BrushUse use) {
    pixels.Finish();
    PaintBrushSpread(screen, pen.Colour, pixels, BrushRows(pen.Shape, size, use));
}

void AddLine(PixelRows& pixels, Point from, Point to) {
    pixels.Reserve(
        static_cast<std::size_t>(std::max(std::abs(to.X - from.X), std::abs(to.Y - from.Y)) + 1));
    WalkLine(from, to, [&](Point at, unsigned) { pixels.Add(at); });
}

struct Segment {
    Point From, To;
};

// The four sides of a box outline from `corner` to `corner` + `extent`, in the order the
// screen draws them.
std::array<Segment, 4> BoxSides(Point corner, Point extent) {
    const Point far{corner.X + extent.X, corner.Y + extent.Y};
    return {Segment{corner, {far.X, corner.Y}}, Segment{{corner.X, far.Y}, far},
            Segment{corner, {corner.X, far.Y}}, Segment{{far.X, corner.Y}, far}};
}

// Line shapes widen the box by the stagger along the axis they stagger.
Point StaggeredExtent(const EngineState& pen, int stagger) {
    if (pen.Shape == static_cast<int>(BrushShape::Row))
        return {pen.BoxWidth, stagger + pen.BoxHeight};
    return {stagger + pen.BoxWidth, pen.BoxHeight};
}

FigureBounds BoundsOf(Point a, Point b) {
    return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
}

// Many lines reaching the screen overlap there: their union is cheaper than each of them.
bool ManyLinesReach(const EngineState& pen, FigureBounds bounds) {
    int first = 0, last = -1;
    ReachingLineNumbers(pen, bounds, first, last);
    return last - first + 1 >= UnionFromLines;
}

void StampLineBrushBoxes(EngineState& pen, Display& screen, Point at) {
    // A brush staggers by at most two values, so at most two box shapes are traced.
    struct TracedBox {
        int Stagger;
        std::array<StyledLine, 4> Sides;
    };
    std::deque<TracedBox> traced; // keeps the sides handed out in place
    const auto sidesFor = [&](int stagger) -> const std::array<StyledLine, 4>& {
        for (const TracedBox& box : traced)
            if (box.Stagger == stagger) return box.Sides;
        TracedBox box{stagger, {}};
        const auto sides = BoxSides({0, 0}, StaggeredExtent(pen, stagger));
        for (std::size_t side = 0; side < sides.size(); ++side)
            box.Sides[side] = TraceStyledLine(sides[side].From, sides[side].To, pen.LineStyle);
        traced.push_back(std::move(box));
        return traced.back().Sides;
    };
    const FigureBounds reach = BoundsOf(at, {at.X + pen.BoxWidth, at.Y + pen.BoxHeight});
    if (ManyLinesReach(pen, reach)) {
        std::vector<Point> outline; // the sides of the latest stagger asked for, at `at`
        PaintLineUnion(pen, screen, [&](int stagger) -> const std::vector<Point>& {
            outline.clear();
            for (const StyledLine& side : sidesFor(stagger))
                for (const Point p : side.Drawn)
                    outline.push_back(Moved(p, at));
            return outline;
        });
        return;
    }
    ForEachReachingLine(pen, reach, [&](Point shift, int stagger) {
        for (const StyledLine& side : sidesFor(stagger))
            DrawShiftedLine(screen, pen.Colour, side, {at.X + shift.X, at.Y + shift.Y});
    });
}

} // namespace

void DrawStroke(DrawingState& state, Display& screen, Point from, Point to) {
    EngineState& pen = state.Drawing;
    int stagger = 0;
    if (IsLineShape(pen.Shape) && pen.LineStyle == SolidStyle && UniformStagger(pen, stagger)) {
        const Point move = StaggerMove(pen, stagger);
        PixelRows pixels;
        AddLine(pixels, Moved(from, move), Moved(to, move));
        SpreadOverBrush(pen, screen, pixels, pen.BrushSize, BrushUse::Stroke);
        FinishStagger(pen, pen.StaggerOffset);
        return;
    }
    if (IsLineShape(pen.Shape)) {
        const StyledLine line = TraceStyledLine(from, to, pen.LineStyle);
        if (ManyLinesReach(pen, BoundsOf(from, to))) {
            PaintLineUnion(pen, screen,
                           [&](int) -> const std::vector<Point>& { return line.Drawn; });
            return;
        }
        ForEachReachingLine(pen, BoundsOf(from, to), [&](Point shift, int) {
            DrawShiftedLine(screen, pen.Colour, line, shift);
        });
        return;
    }
    PixelRows pixels;
    AddLine(pixels, from, to);
    SpreadOverBrush(pen, screen, pixels, pen.BrushSize, BrushUse::Stroke);
}

void StampEllipse(DrawingState& state, Display& screen, Point at) {
    const EngineState& pen = state.Drawing;
    if (pen.EllipseRadius < 0) return;
    const double aspect = pen.AspectDenominator == 0
                              ? Display::NoAspect // the screen's own
                              : static_cast<double>(static_cast<float>(pen.AspectNumerator) /
                                                    static_cast<float>(pen.AspectDenominator));
    PixelRows pixels;
    TraceEllipseOutline(EllipseSemiAxes(pen.EllipseRadius, aspect), [&](int x, int y) {
        pixels.Add({at.X + x, at.Y + y});
    });
    SpreadOverBrush(pen, screen, pixels, pen.BrushSize, BrushUse::Stamp);
}

void StampBox(DrawingState& state, Display& screen, Point at) {
    EngineState& pen = state.Drawing;
    int stagger = 0;
    Point corner = at, extent{pen.BoxWidth, pen.BoxHeight};
    if (IsLineShape(pen.Shape)) {
        if (pen.LineStyle != SolidStyle || !UniformStagger(pen, stagger)) {
            StampLineBrushBoxes(pen, screen, at);
            return;
        }
        corner = Moved(at, StaggerMove(pen, stagger));
        extent = StaggeredExtent(pen, stagger);
        FinishStagger(pen, pen.StaggerOffset);
    }
    PixelRows pixels;
    for (const auto& side : BoxSides(corner, extent))
        AddLine(pixels, side.From, side.To);
    SpreadOverBrush(pen, screen, pixels, pen.BrushSize, BrushUse::Stamp);
}

void DrawDisc(DrawingState& state, Display& screen, Point at) {
    const EngineState& pen = state.Drawing;
    PixelRows pixels;
    pixels.Add(at);
    pixels.Finish();
    PaintBrushSpread(
        screen, pen.Colour, pixels,
        BrushRows(static_cast<int>(BrushShape::Round), pen.DiscSize, BrushUse::Stroke));
}

} // namespace garmentia
