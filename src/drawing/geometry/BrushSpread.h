#pragma once
// A figure drawn once at every offset of a solid brush, in one colour, is the figure spread
// over the brush. Figures come as chains told in closed form (ChainPieces); brushes made of a
// few bands are spread band by band (ChainBandSpread), the round brush and the diamond
// through their nested rows (NestedSpread). The result is exactly the pixels the figure would
// leave drawn once per offset, found at a cost bounded by the screen rather than by the
// figure or the brush. PixelRows holds the few explicit rows that some of them pass on.
#include <algorithm>
#include <vector>

#include "drawing/geometry/BrushFootprint.h"
#include "drawing/geometry/ChainPieces.h"
#include "drawing/geometry/ScratchVector.h"
#include "platform/Display.h"

namespace garmentia {

// A set of pixels as sorted runs per row. Only rows holding pixels are kept: a huge brush
// passes on a few pixels from rows tens of thousands apart.
class PixelRows {
  public:
    void Add(Point at) { points_->push_back(at); }
    // Sorts the points into runs; call once after the last Add.
    void Finish();
    bool Empty() const { return rows_->empty(); }
    // The rows holding pixels, top first: row k is RowY(k), its runs RowBegin(k) to RowEnd(k).
    std::size_t RowCount() const { return rows_->size(); }
    int RowY(std::size_t k) const { return (*rows_)[k].Y; }
    const BrushRun* RowBegin(std::size_t k) const { return runs_->data() + (*rows_)[k].Start; }
    const BrushRun* RowEnd(std::size_t k) const {
        return runs_->data() + (k + 1 < rows_->size() ? (*rows_)[k + 1].Start : runs_->size());
    }
    int Top() const { return RowY(0); }
    int Bottom() const { return RowY(RowCount() - 1); }

  private:
    void SortIntoRows();
    // Adds row y's runs from its points, sorted by column; rows go in from the top down.
    template <class Iterator> void AddRowRuns(int y, Iterator begin, Iterator end) {
        const std::size_t first = runs_->size();
        rows_->push_back({y, first});
        for (Iterator at = begin; at != end; ++at)
            if (runs_->size() > first && at->X <= runs_->back().Last + 1)
                runs_->back().Last = std::max(runs_->back().Last, at->X);
            else
                runs_->push_back({at->X, at->X});
    }
    struct Row {
        int Y;
        std::size_t Start; // its first run
    };
    ScratchVector<Point> points_;
    ScratchVector<BrushRun> runs_; // runs of x, row after row
    ScratchVector<Row> rows_;
};

// Paints chains + brush in the colour (a negative colour is the text foreground).
void PaintBrushSpread(Display& screen, int colour, const std::vector<ChainPiece>& chains,
                      const BrushRows& brush);

} // namespace garmentia
