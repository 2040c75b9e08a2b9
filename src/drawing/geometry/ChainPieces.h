#pragma once
// The figures a solid brush is spread over (a stroke, a box outline, an ellipse outline, a
// disc's one point) as a few chains told in closed form: each piece knows the run of any of
// its rows without its other rows being traced, so a stroke 65536 pixels long or an ellipse
// of radius 32767 costs only the rows that can reach the screen.
#include <algorithm>
#include <vector>

#include "drawing/geometry/BrushFootprint.h"
#include "drawing/geometry/LineSteps.h"
#include "platform/EllipseOutline.h"

namespace garmentia {

// The first row of first..last for which `holds` is true, or last + 1; `holds` turns from
// false to true once along the rows, so halving the rows finds it. Halved by hand: the web
// build's standard library has no range algorithms, and std::partition_point needs an
// iterator over the rows that it has no counting view for.
template <class Holds> int FirstRowWhere(int first, int last, Holds holds) {
    int low = first;
    int high = last + 1;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (holds(middle)) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

// Rows First() to Last() holding one run each. The runs of neighbouring rows touch (the
// pixels come from an 8-connected path), and as the row grows both ends of the run move one
// way only: Way() 1 to the right, -1 to the left, 0 not at all.
class ChainPiece {
  public:
    // Rows first..last whose runs reach from left.At(row) to right.At(row).
    static ChainPiece OfRows(int first, int last, int way, const FloorLinear& left,
                             const FloorLinear& right);
    // Rows `fromRow` to `toRow` away from the centre row (0 <= fromRow <= toRow <= axes.Y)
    // of the outline's quadrant right (signX 1) or left (-1) of the centre, below (signY 1)
    // or above (-1) it.
    static ChainPiece OfArc(Point centre, EllipseAxes axes, int signX, int signY, int fromRow,
                            int toRow);

    int First() const { return first_; }
    int Last() const { return last_; }
    int Way() const { return way_; }
    BrushRun RunAt(int row) const;
    // Whether the run ends are floor-linear in the row (so for line pieces), and which.
    bool IsLinear() const { return kind_ == Kind::Linear; }
    const FloorLinear& LeftEnds() const { return left_; }
    const FloorLinear& RightEnds() const { return right_; }
    // An outline quadrant's rows split where its runs begin to move more than a pixel a row:
    // before it, each row moves them at most one pixel, after it at least one. Other pieces
    // stay whole.
    void SplitWhereSteep(std::vector<ChainPiece>& parts) const;

  private:
    enum class Kind { Linear, Arc };
    ChainPiece(Kind kind, int first, int last, int way)
        : kind_(kind), first_(first), last_(last), way_(way) {}
    int ArcRow(int row) const { return (row - centre_.Y) * signY_; }

    Kind kind_;
    int first_, last_, way_;
    FloorLinear left_, right_;
    Point centre_;
    EllipseAxes axes_;
    int signX_ = 1, signY_ = 1;
};

// The four sides of a box outline from `corner` to `corner` + `extent`, in the order the
// screen draws them.
struct LineSegment {
    Point From, To;
};
std::vector<LineSegment> BoxSides(Point corner, Point extent);

// A line as WalkLine draws it: one piece of whole rows, or for a line of several pixels a
// row, its first row, its last and the rows between (the end rows are cut short).
void AddLinePieces(Point from, Point to, std::vector<ChainPiece>& pieces);
void AddLinePieces(const std::vector<LineSegment>& lines, std::vector<ChainPiece>& pieces);
std::vector<ChainPiece> LinePieces(Point from, Point to);
// The outline TraceEllipseOutline draws around `centre`, as its four quadrants.
void AddOutlinePieces(Point centre, EllipseAxes axes, std::vector<ChainPiece>& pieces);

} // namespace garmentia
