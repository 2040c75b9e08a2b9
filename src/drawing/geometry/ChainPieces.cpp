#include "drawing/geometry/ChainPieces.h"

#include <algorithm>
#include <vector>

namespace garmentia {
namespace {

int SignOf(int value) {
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}

// How far the outline's inner end moves from row `row` to the next one away from the centre.
int WidthDrop(EllipseAxes axes, int row) {
    return EllipseRowRun(axes, row).First - EllipseRowRun(axes, row + 1).First;
}

// The first row from which every later row of the quadrant moves its run by at least a
// pixel; every row before it moves it by at most one. The unrounded width drops by more the
// further from the centre, so the rounded drops are 0 or 1 before the unrounded drop reaches
// 1 and at least 1 after; near that row the rounding of the unrounded widths could misplace
// it by a row, which the rounded drops around it settle.
int SteepFrom(EllipseAxes axes) {
    const auto steep = [&](int row) {
        return EllipseHalfWidth(axes, row) - EllipseHalfWidth(axes, row + 1) >= 1.0;
    };
    const int low = FirstRowWhere(0, axes.Y - 1, steep); // the last row counts as steep
    constexpr int Margin = 4;
    int from = std::max(low - Margin, 0);
    for (int row = from; row <= std::min(low + Margin, axes.Y - 1); ++row)
        if (WidthDrop(axes, row) == 0) from = row + 1;
    return from;
}

// The outline's run `row` rows from the centre. An item may stamp one ring hundreds of times,
// so the runs are kept while the axes stay, each worked out when first asked for.
OutlineRun KnownRowRun(EllipseAxes axes, int row) {
    thread_local EllipseAxes known{-1, -1};
    thread_local std::vector<OutlineRun> runs;
    thread_local std::vector<bool> worked;
    if (known.X != axes.X || known.Y != axes.Y) {
        known = axes;
        runs.assign(static_cast<std::size_t>(axes.Y) + 1, {});
        worked.assign(runs.size(), false);
    }
    if (row < 0 || row > axes.Y) return EllipseRowRun(axes, row);
    const auto index = static_cast<std::size_t>(row);
    if (!worked[index]) {
        runs[index] = EllipseRowRun(axes, row);
        worked[index] = true;
    }
    return runs[index];
}

} // namespace

ChainPiece ChainPiece::OfRows(int first, int last, int way, const FloorLinear& left,
                              const FloorLinear& right) {
    ChainPiece piece(Kind::Linear, first, last, way);
    piece.left_ = left;
    piece.right_ = right;
    return piece;
}

ChainPiece ChainPiece::OfArc(Point centre, EllipseAxes axes, int signX, int signY, int fromRow,
                             int toRow) {
    const int near = centre.Y + signY * fromRow, far = centre.Y + signY * toRow;
    ChainPiece piece(Kind::Arc, std::min(near, far), std::max(near, far),
                     axes.Y == 0 ? 0 : -signX * signY);
    piece.centre_ = centre;
    piece.axes_ = axes;
    piece.signX_ = signX;
    piece.signY_ = signY;
    return piece;
}

BrushRun ChainPiece::RunAt(int row) const {
    if (kind_ == Kind::Linear)
        return {static_cast<int>(left_.At(row)), static_cast<int>(right_.At(row))};
    const OutlineRun run = KnownRowRun(axes_, ArcRow(row));
    if (signX_ > 0) return {centre_.X + run.First, centre_.X + run.Last};
    return {centre_.X - run.Last, centre_.X - run.First};
}

void ChainPiece::SplitWhereSteep(std::vector<ChainPiece>& parts) const {
    if (kind_ != Kind::Arc || axes_.Y == 0) {
        parts.push_back(*this);
        return;
    }
    const int nearRow = std::min(ArcRow(first_), ArcRow(last_));
    const int farRow = std::max(ArcRow(first_), ArcRow(last_));
    const int steepFrom = SteepFrom(axes_);
    if (steepFrom <= nearRow || steepFrom >= farRow) {
        parts.push_back(*this);
        return;
    }
    parts.push_back(OfArc(centre_, axes_, signX_, signY_, nearRow, steepFrom));
    parts.push_back(OfArc(centre_, axes_, signX_, signY_, steepFrom, farRow));
}

std::vector<LineSegment> BoxSides(Point corner, Point extent) {
    const Point far{corner.X + extent.X, corner.Y + extent.Y};
    return {LineSegment{corner, {far.X, corner.Y}}, LineSegment{{corner.X, far.Y}, far},
            LineSegment{corner, {corner.X, far.Y}}, LineSegment{{far.X, corner.Y}, far}};
}

void AddLinePieces(Point from, Point to, std::vector<ChainPiece>& pieces) {
    const LineSteps line(from, to);
    const int top = std::min(from.Y, to.Y), bottom = std::max(from.Y, to.Y);
    const int way = SignOf(to.X - from.X) * SignOf(to.Y - from.Y);
    if (!line.XMajor) { // one step a row: step (row - y0) * wayY
        const FloorLinear x = line.X.Stepped(-line.Y.Slope * line.Y.Offset, line.Y.Slope);
        pieces.push_back(ChainPiece::OfRows(top, bottom, way, x, x));
        return;
    }
    // Several steps a row: the end rows are cut short by the line's ends.
    for (const int row : {top, bottom}) {
        const WideRange steps = NarrowToValues(line.Y, row, row, {0, line.Steps});
        const Wide a = line.X.At(steps.First), b = line.X.At(steps.Last);
        pieces.push_back(ChainPiece::OfRows(row, row, 0, FloorLinear::Exact(0, std::min(a, b)),
                                            FloorLinear::Exact(0, std::max(a, b))));
        if (top == bottom) return;
    }
    if (bottom - top < 2) return;
    // The rows between hold steps FirstStepOf(row) to LastStepOf(row) in full.
    const FloorLinear& y = line.Y;
    FloorLinear firstStep, lastStep;
    if (y.Slope > 0) {
        firstStep = {y.Divisor, y.Slope - 1 - y.Offset, y.Slope};
        lastStep = {y.Divisor, y.Divisor - y.Offset - 1, y.Slope};
    } else { // the steps of y(-m) = row, negated
        firstStep = FloorLinear{y.Divisor, y.Divisor - y.Offset - 1, -y.Slope}.Negated();
        lastStep = FloorLinear{y.Divisor, -y.Slope - 1 - y.Offset, -y.Slope}.Negated();
    }
    // x = x0 + wayX * step
    const bool right = line.X.Slope > 0;
    const FloorLinear atFirst = (right ? firstStep : firstStep.Negated()).Plus(0, line.X.Offset);
    const FloorLinear atLast = (right ? lastStep : lastStep.Negated()).Plus(0, line.X.Offset);
    pieces.push_back(ChainPiece::OfRows(top + 1, bottom - 1, way, right ? atFirst : atLast,
                                        right ? atLast : atFirst));
}

void AddLinePieces(const std::vector<LineSegment>& lines, std::vector<ChainPiece>& pieces) {
    for (const LineSegment& line : lines)
        AddLinePieces(line.From, line.To, pieces);
}

std::vector<ChainPiece> LinePieces(Point from, Point to) {
    std::vector<ChainPiece> pieces;
    AddLinePieces(from, to, pieces);
    return pieces;
}

void AddOutlinePieces(Point centre, EllipseAxes axes, std::vector<ChainPiece>& pieces) {
    for (const int signX : {1, -1})
        for (const int signY : {1, -1})
            pieces.push_back(ChainPiece::OfArc(centre, axes, signX, signY, 0, axes.Y));
}

} // namespace garmentia
