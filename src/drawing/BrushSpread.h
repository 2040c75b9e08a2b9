#pragma once
// A figure drawn once at every offset of a solid brush, in one colour, is the figure's pixels
// spread over the brush. BrushSpread paints that spread row by row, touching only the rows
// and columns of the screen, so a brush of 32767 costs no more than a screen of pixels.
// The result is exactly the pixels the figure would leave drawn once per offset.
#include <vector>

#include "drawing/BrushFootprint.h"
#include "platform/Display.h"

namespace garmentia {

// A set of pixels as sorted runs per row.
class PixelRows {
  public:
    void Add(Point at) { points_.push_back(at); }
    // Sorts the points into runs; call once after the last Add.
    void Finish();
    bool Empty() const { return runs_.empty(); }
    int Top() const { return top_; }
    int Bottom() const { return top_ + static_cast<int>(rowStarts_.size()) - 2; }
    // The leftmost and rightmost columns of any row.
    int Left() const { return left_; }
    int Right() const { return right_; }
    // The runs of row y (Top() <= y <= Bottom()), as begin and end pointers.
    const BrushRun* RowBegin(int y) const { return runs_.data() + RowStart(y); }
    const BrushRun* RowEnd(int y) const { return runs_.data() + RowStart(y + 1); }

  private:
    std::size_t RowStart(int y) const { return rowStarts_[static_cast<std::size_t>(y - top_)]; }
    std::vector<Point> points_;
    std::vector<BrushRun> runs_;         // runs of x, row after row
    std::vector<std::size_t> rowStarts_; // first run of each row, and the end
    int top_ = 0;
    int left_ = 0, right_ = 0;
};

// Paints pixels + brush in the colour (a negative colour is the text foreground).
void PaintBrushSpread(Display& screen, int colour, const PixelRows& pixels, const BrushRows& brush);

} // namespace garmentia
