#pragma once
// The plain rule that every fast way of the brush geometry must equal: a brush leaves its
// figure drawn once at every offset of its footprint (BuildBrushFootprint), in the
// footprint's order; a line shape draws each of its lines in the line style, shifted by the
// stagger offset, which switches between 0 and the step before every line while the density
// is negative. Two forms of the one rule:
//
//   PlainBrush            the screen's own primitives (Line, Box, Ellipse) once per offset,
//                         for a pen: what the engine's strokes and stamps must leave
//   PaintEveryOffset      a figure given as its pixels under a solid brush, one colour: the
//                         offsets taken row by row (BrushRows, which BrushFootprintTest
//                         holds to the offsets), so that brushes of tens of thousands of rows
//                         stay quick: row j's run i = First..Last moves pixel p to the run
//                         p.X + First .. p.X + Last of row p.Y + j
#include <algorithm>
#include <cstdint>
#include <vector>

#include "drawing/EngineState.h"
#include "drawing/geometry/BrushFootprint.h"
#include "platform/Display.h"

namespace garmentia {

struct PlainBrush {
    EngineState& Pen;
    Display& Screen;

    // The offset every line shape adds, switched before each of its lines.
    Point StaggerShift(BrushOffset offset) {
        if (Pen.LineDensity < 0) Pen.StaggerOffset = Pen.StaggerOffset != 0 ? 0 : Pen.StaggerStep;
        const int o = Pen.StaggerOffset;
        if (Pen.Shape == BrushShape::Column) return {o, offset.J};
        if (Pen.Shape == BrushShape::Row) return {offset.I, o};
        return {offset.I + o, offset.J};
    }
    std::vector<BrushOffset> Offsets(BrushUse use) const {
        return BuildBrushFootprint(Pen.Shape, Pen.BrushSize, use);
    }
    std::uint16_t Style() const {
        return IsLineShape(Pen.Shape) ? Pen.LineStyle : std::uint16_t{0xFFFF};
    }

    void Stroke(Point from, Point to) {
        for (const BrushOffset& offset : Offsets(BrushUse::Stroke)) {
            const Point d =
                IsLineShape(Pen.Shape) ? StaggerShift(offset) : Point{offset.I, offset.J};
            Screen.Line({from.X + d.X, from.Y + d.Y}, {to.X + d.X, to.Y + d.Y}, Pen.Colour,
                        Style());
        }
    }
    void Box(Point at) {
        for (const BrushOffset& offset : Offsets(BrushUse::Stamp)) {
            Point corner{at.X + offset.I, at.Y + offset.J}, extent{Pen.BoxWidth, Pen.BoxHeight};
            if (IsLineShape(Pen.Shape)) {
                const Point d = StaggerShift(offset);
                corner = {at.X + d.X, at.Y + d.Y};
                const int o = Pen.StaggerOffset;
                extent = Pen.Shape == BrushShape::Row ? Point{Pen.BoxWidth, o + Pen.BoxHeight}
                                                      : Point{o + Pen.BoxWidth, Pen.BoxHeight};
            }
            Screen.Box(corner, {corner.X + extent.X, corner.Y + extent.Y}, Pen.Colour, Style());
        }
    }
    void Ellipse(Point at, double aspect) {
        for (const BrushOffset& offset : Offsets(BrushUse::Stamp))
            Screen.Ellipse({at.X + offset.I, at.Y + offset.J}, Pen.EllipseRadius, Pen.Colour, 0, 0,
                           aspect);
    }
};

// Only the rows that land on the screen are visited.
inline void PaintEveryOffset(Display& screen, const std::vector<Point>& points,
                             const BrushRows& brush, int colour) {
    for (const Point p : points) {
        const int firstJ = std::max(brush.FirstRow(), -p.Y);
        const int lastJ = std::min(brush.LastRow(), Display::Height - 1 - p.Y);
        for (int j = firstJ; j <= lastJ; ++j)
            if (const auto run = brush.Run(j))
                screen.FilledBox({p.X + run->First, p.Y + j}, {p.X + run->Last, p.Y + j}, colour);
    }
}

} // namespace garmentia
