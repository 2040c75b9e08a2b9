#include "drawing/geometry/BrushSpread.h"

#include <algorithm>

#include "drawing/geometry/ChainBandSpread.h"
#include "drawing/geometry/NestedSpread.h"

namespace garmentia {

void PixelRows::Finish() {
    runs_->clear();
    rows_->clear();
    if (points_->empty()) return;
    // A line comes row after row, one way or the other: then only each row's few points
    // need sorting. Other figures are sorted into rows first.
    const auto byRow = [](Point a, Point b) { return a.Y < b.Y; };
    if (std::is_sorted(points_->rbegin(), points_->rend(), byRow))
        std::reverse(points_->begin(), points_->end());
    else if (!std::is_sorted(points_->begin(), points_->end(), byRow))
        SortIntoRows();
    runs_->reserve(points_->size());
    for (auto row = points_->begin(); row != points_->end();) {
        const auto end = std::find_if(row, points_->end(), [&](Point p) { return p.Y != row->Y; });
        // A line's row runs one way along the columns; anything else is sorted.
        const auto byColumn = [](Point a, Point b) { return a.X < b.X; };
        if (std::is_sorted(row, end, byColumn)) {
            AddRowRuns(row->Y, row, end);
        } else if (std::is_sorted(std::make_reverse_iterator(end), std::make_reverse_iterator(row),
                                  byColumn)) {
            AddRowRuns(row->Y, std::make_reverse_iterator(end), std::make_reverse_iterator(row));
        } else {
            std::sort(row, end, byColumn);
            AddRowRuns(row->Y, row, end);
        }
        row = end;
    }
    points_->clear();
}

// By counting where the rows lie close together (a figure's outline), else by comparing
// (pixels from rows far apart).
void PixelRows::SortIntoRows() {
    const auto byRow = [](Point a, Point b) { return a.Y < b.Y; };
    const auto [lowest, highest] = std::minmax_element(points_->begin(), points_->end(), byRow);
    const int top = lowest->Y;
    const auto span = static_cast<std::size_t>(highest->Y - top) + 2;
    if (span > 4 * points_->size()) {
        std::sort(points_->begin(), points_->end(), byRow);
        return;
    }
    ScratchVector<std::size_t> next;
    next->assign(span, 0);
    for (const Point at : *points_)
        ++(*next)[static_cast<std::size_t>(at.Y - top) + 1];
    for (std::size_t row = 1; row < next->size(); ++row)
        (*next)[row] += (*next)[row - 1];
    ScratchVector<Point> sorted;
    sorted->resize(points_->size());
    for (const Point at : *points_)
        (*sorted)[(*next)[static_cast<std::size_t>(at.Y - top)]++] = at;
    points_->swap(*sorted);
}

void PaintBrushSpread(Display& screen, int colour, const std::vector<ChainPiece>& chains,
                      const BrushRows& brush) {
    if (chains.empty() || brush.FirstRow() > brush.LastRow()) return;
    if (const auto bands = brush.Bands()) {
        for (const BrushBand& band : *bands)
            PaintChainsOverBand(screen, colour, chains, band);
        return;
    }
    PaintChainsOverNestedBrush(screen, colour, chains, brush);
}

} // namespace garmentia
