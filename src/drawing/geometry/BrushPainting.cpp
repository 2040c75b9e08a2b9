/*
 * Sorts each stroke or stamp into one of two paths. Line shapes hand PaintLineShape a callback
 * that yields the segments to draw, while solid shapes turn the figure into chains that are spread
 * over the brush's rows in one call. The pen is read but not changed, so a new stagger offset
 * reaches the caller only as the return value.
 */
#include "drawing/geometry/BrushPainting.h"

#include <vector>

#include "drawing/geometry/BrushFootprint.h"
#include "drawing/geometry/BrushSpread.h"
#include "drawing/geometry/ChainPieces.h"
#include "drawing/geometry/LineShapeSpread.h"

namespace garmentia {
namespace {

// Solid brushes draw their figure once per offset in one colour: that is the figure spread
// over the brush.
void SpreadOverBrush(Display& screen, const BrushPen& pen, const std::vector<ChainPiece>& chains,
                     BrushUse use) {
    // A shape number outside 1-7 is no line shape either, so it ends up here and its empty
    // footprint paints nothing.
    PaintBrushSpread(screen, pen.Colour, chains, BrushRows(pen.Shape, pen.BrushSize, use));
}

// Line shapes widen the box by the stagger along the axis they stagger.
Point StaggeredExtent(const BrushPen& pen, Point extent, int stagger) {
    if (pen.Shape == BrushShape::Row) return {extent.X, stagger + extent.Y};
    // The extent is signed: with a stagger of 3, an X extent of 10 becomes 13, but -10 becomes -7.
    return {stagger + extent.X, extent.Y};
}

} // namespace

int PaintStroke(Display& screen, const BrushPen& pen, Point from, Point to) {
    if (IsLineShape(pen.Shape))
        return PaintLineShape(pen, screen, [&](int) {
            return std::vector<LineSegment>{{from, to}};
        });
    SpreadOverBrush(screen, pen, LinePieces(from, to), BrushUse::Stroke);
    return pen.StaggerOffset;
}

int PaintBoxStamp(Display& screen, const BrushPen& pen, Point corner, Point extent) {
    if (IsLineShape(pen.Shape))
        return PaintLineShape(pen, screen, [&](int stagger) {
            return BoxSides(corner, StaggeredExtent(pen, extent, stagger));
        });
    std::vector<ChainPiece> chains;
    AddLinePieces(BoxSides(corner, extent), chains);
    SpreadOverBrush(screen, pen, chains, BrushUse::Stamp);
    return pen.StaggerOffset;
}

void PaintEllipseStamp(Display& screen, const BrushPen& pen, Point centre, EllipseAxes axes) {
    std::vector<ChainPiece> chains;
    AddOutlinePieces(centre, axes, chains);
    SpreadOverBrush(screen, pen, chains, BrushUse::Stamp);
}

void PaintDisc(Display& screen, int colour, int size, Point at) {
    // A line from a point to itself gives a single one-row piece.
    PaintBrushSpread(screen, colour, LinePieces(at, at),
                     BrushRows(BrushShape::Round, size, BrushUse::Stroke));
}

} // namespace garmentia
