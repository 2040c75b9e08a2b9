#include "drawing/BrushSpread.h"

#include <algorithm>

namespace garmentia {
namespace {

// Screen rows and columns in the coordinates the primitives take: a viewport only narrows
// them, so nothing outside can show.
constexpr int LastColumn = Display::Width - 1;
constexpr int LastRow = Display::Height - 1;

void PaintMergedRow(Display& screen, int colour, int y, std::vector<BrushRun>& spans) {
    std::sort(spans.begin(), spans.end(),
              [](const BrushRun& a, const BrushRun& b) { return a.First < b.First; });
    std::size_t next = 0;
    while (next < spans.size()) {
        BrushRun merged = spans[next++];
        while (next < spans.size() && spans[next].First <= merged.Last + 1)
            merged.Last = std::max(merged.Last, spans[next++].Last);
        screen.FilledBox({merged.First, y}, {merged.Last, y}, colour);
    }
}

// Adds the runs of pixel row `row` widened by a brush row, cut to the screen's columns;
// `wholeRow` is set once one of them covers every column.
void AddShiftedRuns(const PixelRows& pixels, int row, BrushRun shift, std::vector<BrushRun>& spans,
                    bool& wholeRow) {
    if (shift.First > shift.Last) return;
    for (const BrushRun* run = pixels.RowBegin(row); run != pixels.RowEnd(row); ++run) {
        const int first = run->First + shift.First, last = run->Last + shift.Last;
        if (last < 0 || first > LastColumn) continue;
        const BrushRun span{std::max(first, 0), std::min(last, LastColumn)};
        // Large brushes cover the row at once; tall figures repeat the same span.
        wholeRow = wholeRow || (span.First == 0 && span.Last == LastColumn);
        if (spans.empty() || !(spans.back() == span)) spans.push_back(span);
    }
}

// Calls visit(j) for j = from..to until it returns true, trying first the j nearest 0:
// every brush is widest near its middle, so a screen row the brush covers whole is found at
// once rather than after walking the narrow ends of a huge brush. Otherwise the rows go in
// order, which keeps the spans of a slanted figure nearly sorted.
template <class Visit> void VisitMiddleFirst(int from, int to, Visit visit) {
    if (from > to || visit(std::clamp(0, from, to))) return;
    for (int j = from; j <= to; ++j)
        if (visit(j)) return;
}

// The runs of brush rows firstJ..lastJ; rows that cannot reach a screen column from any
// pixel keep a run the wrong way round, and the rows at both ends that cover nothing are
// left out, so a brush far to the side costs nothing per screen row.
std::vector<BrushRun> ReachingBrushRuns(const PixelRows& pixels, const BrushRows& brush,
                                        int& firstJ, int& lastJ) {
    std::vector<BrushRun> runs(static_cast<std::size_t>(lastJ - firstJ + 1), {1, 0});
    for (int j = firstJ; j <= lastJ; ++j) {
        BrushRun& run = runs[static_cast<std::size_t>(j - firstJ)];
        if (brush.Run(j, run) &&
            (pixels.Left() + run.First > LastColumn || pixels.Right() + run.Last < 0))
            run = {1, 0};
    }
    const auto covers = [](const BrushRun& run) { return run.First <= run.Last; };
    const auto first = std::find_if(runs.begin(), runs.end(), covers);
    const auto last = std::find_if(runs.rbegin(), runs.rend(), covers).base();
    if (first == runs.end()) {
        lastJ = firstJ - 1;
        return {};
    }
    const int dropped = static_cast<int>(first - runs.begin());
    lastJ = firstJ + static_cast<int>(last - runs.begin()) - 1;
    firstJ += dropped;
    return {first, last};
}

} // namespace

void PixelRows::Finish() {
    runs_.clear();
    rowStarts_.clear();
    if (points_.empty()) return;
    std::sort(points_.begin(), points_.end(),
              [](Point a, Point b) { return a.Y != b.Y ? a.Y < b.Y : a.X < b.X; });
    top_ = points_.front().Y;
    left_ = points_.front().X;
    right_ = points_.front().X;
    rowStarts_.assign(static_cast<std::size_t>(points_.back().Y - top_) + 2, 0);
    int row = top_;
    for (const Point at : points_) {
        left_ = std::min(left_, at.X);
        right_ = std::max(right_, at.X);
        while (row < at.Y)
            rowStarts_[static_cast<std::size_t>(++row - top_)] = runs_.size();
        if (runs_.size() > RowStart(row) && at.X <= runs_.back().Last + 1)
            runs_.back().Last = std::max(runs_.back().Last, at.X);
        else
            runs_.push_back({at.X, at.X});
    }
    rowStarts_.back() = runs_.size();
    points_.clear();
}

void PaintBrushSpread(Display& screen, int colour, const PixelRows& pixels,
                      const BrushRows& brush) {
    if (pixels.Empty() || brush.FirstRow() > brush.LastRow()) return;
    const int top = std::max(0, pixels.Top() + brush.FirstRow());
    const int bottom = std::min(LastRow, pixels.Bottom() + brush.LastRow());
    if (top > bottom) return;
    // The brush rows that can reach a screen row, worked out once.
    int firstJ = std::max(brush.FirstRow(), top - pixels.Bottom());
    int lastJ = std::min(brush.LastRow(), bottom - pixels.Top());
    const std::vector<BrushRun> brushRuns = ReachingBrushRuns(pixels, brush, firstJ, lastJ);
    if (firstJ > lastJ) return;

    std::vector<BrushRun> spans;
    for (int y = top; y <= bottom; ++y) {
        spans.clear();
        bool wholeRow = false;
        VisitMiddleFirst(
            std::max(firstJ, y - pixels.Bottom()), std::min(lastJ, y - pixels.Top()), [&](int j) {
                AddShiftedRuns(pixels, y - j, brushRuns[static_cast<std::size_t>(j - firstJ)],
                               spans, wholeRow);
                return wholeRow;
            });
        if (wholeRow) spans.assign(1, {0, LastColumn});
        PaintMergedRow(screen, colour, y, spans);
    }
}

} // namespace garmentia
