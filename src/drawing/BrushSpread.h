#pragma once
// A figure drawn once at every offset of a solid brush, in one colour, is the figure's pixels
// spread over the brush. Brushes made of a few bands are spread band by band (BandSpread),
// the round brush and the diamond chain by chain (NestedSpread). The result is exactly the
// pixels the figure would leave drawn once per offset.
#include <algorithm>
#include <vector>

#include "drawing/BrushFootprint.h"
#include "drawing/ScratchVector.h"
#include "platform/Display.h"

namespace garmentia {

// A set of pixels as sorted runs per row.
class PixelRows {
  public:
    void Add(Point at) { points_->push_back(at); }
    // Room for `more` points still to come, as a line of known length asks for.
    void Reserve(std::size_t more) { points_->reserve(points_->size() + more); }
    // Sorts the points into runs; call once after the last Add.
    void Finish();
    bool Empty() const { return runs_->empty(); }
    int Top() const { return top_; }
    int Bottom() const { return top_ + static_cast<int>(rowStarts_->size()) - 2; }
    // The runs of row y (Top() <= y <= Bottom()), as begin and end pointers.
    const BrushRun* RowBegin(int y) const { return runs_->data() + RowStart(y); }
    const BrushRun* RowEnd(int y) const { return runs_->data() + RowStart(y + 1); }

  private:
    void SortIntoRows();
    // Adds row y's runs from its points, sorted by column; rows go in from the top down.
    template <class Iterator> void AddRowRuns(int y, Iterator begin, Iterator end) {
        const std::size_t first = runs_->size();
        (*rowStarts_)[RowIndex(y)] = first;
        for (Iterator at = begin; at != end; ++at)
            if (runs_->size() > first && at->X <= runs_->back().Last + 1)
                runs_->back().Last = std::max(runs_->back().Last, at->X);
            else
                runs_->push_back({at->X, at->X});
        (*rowStarts_)[RowIndex(y) + 1] = runs_->size();
    }
    std::size_t RowIndex(int y) const { return static_cast<std::size_t>(y - top_); }
    std::size_t RowStart(int y) const { return (*rowStarts_)[RowIndex(y)]; }
    ScratchVector<Point> points_;
    ScratchVector<BrushRun> runs_;         // runs of x, row after row
    ScratchVector<std::size_t> rowStarts_; // first run of each row, and the end
    int top_ = 0;
};

// Paints pixels + brush in the colour (a negative colour is the text foreground).
void PaintBrushSpread(Display& screen, int colour, const PixelRows& pixels, const BrushRows& brush);

} // namespace garmentia
