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

} // namespace

void PixelRows::Finish() {
    runs_.clear();
    rowStarts_.clear();
    if (points_.empty()) return;
    std::sort(points_.begin(), points_.end(),
              [](Point a, Point b) { return a.Y != b.Y ? a.Y < b.Y : a.X < b.X; });
    top_ = points_.front().Y;
    rowStarts_.assign(static_cast<std::size_t>(points_.back().Y - top_) + 2, 0);
    int row = top_;
    for (const Point at : points_) {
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
    const int firstJ = std::max(brush.FirstRow(), top - pixels.Bottom());
    const int lastJ = std::min(brush.LastRow(), bottom - pixels.Top());
    // A row that covers nothing keeps a run the wrong way round.
    std::vector<BrushRun> brushRuns(static_cast<std::size_t>(lastJ - firstJ + 1), {1, 0});
    for (int j = firstJ; j <= lastJ; ++j)
        brush.Run(j, brushRuns[static_cast<std::size_t>(j - firstJ)]);

    std::vector<BrushRun> spans;
    for (int y = top; y <= bottom; ++y) {
        spans.clear();
        const int fromJ = std::max(firstJ, y - pixels.Bottom());
        const int toJ = std::min(lastJ, y - pixels.Top());
        bool wholeRow = false;
        for (int j = fromJ; j <= toJ && !wholeRow; ++j) {
            const BrushRun shift = brushRuns[static_cast<std::size_t>(j - firstJ)];
            if (shift.First > shift.Last) continue;
            for (const BrushRun* run = pixels.RowBegin(y - j); run != pixels.RowEnd(y - j); ++run) {
                const int first = run->First + shift.First, last = run->Last + shift.Last;
                if (last < 0 || first > LastColumn) continue;
                const BrushRun span{std::max(first, 0), std::min(last, LastColumn)};
                // Large brushes cover the row at once; tall figures repeat the same span.
                wholeRow = wholeRow || (span.First == 0 && span.Last == LastColumn);
                if (spans.empty() || !(spans.back() == span)) spans.push_back(span);
            }
        }
        if (wholeRow) spans.assign(1, {0, LastColumn});
        PaintMergedRow(screen, colour, y, spans);
    }
}

} // namespace garmentia
