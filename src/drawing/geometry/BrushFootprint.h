#pragma once
// Which offsets around a point a brush covers, in the order they are drawn, and the same
// footprint told row by row, so a brush of any size can be worked out without visiting
// every one of its offsets.
#include <optional>
#include <vector>

#include "drawing/geometry/BrushShape.h"
#include "drawing/geometry/WideCoordinates.h"

namespace garmentia {

struct BrushOffset {
    int I = 0;
    int J = 0;
    friend bool operator==(const BrushOffset&, const BrushOffset&) = default;
};

// The round brush is a little fuller for stamps than for strokes.
enum class BrushUse { Stroke, Stamp };

// Shapes outside 1-7 cover nothing; a round brush of size 0 covers nothing.
std::vector<BrushOffset> BuildBrushFootprint(BrushShape shape, int size, BrushUse use);

// A run of offsets i = First..Last within one row j.
struct BrushRun {
    int First = 0;
    int Last = 0;
    friend bool operator==(const BrushRun&, const BrushRun&) = default;
};

// Rows FirstRow to LastRow of a brush whose row j covers First + Shear * j .. Last + Shear * j:
// a rectangle when Shear is 0, a parallelogram leaning one way or the other when it is 1
// or -1.
struct BrushBand {
    int FirstRow = 0, LastRow = -1;
    int First = 0, Last = 0;
    int Shear = 0;
    friend bool operator==(const BrushBand&, const BrushBand&) = default;
};

// The footprint of BuildBrushFootprint as rows: every row j from FirstRow to LastRow holds
// at most one run. Each row costs a few steps whatever the size.
class BrushRows {
  public:
    BrushRows(BrushShape shape, int size, BrushUse use);
    int FirstRow() const { return firstRow_; }
    int LastRow() const { return lastRow_; }
    // Nothing when row j covers nothing.
    std::optional<BrushRun> Run(int j) const;
    // Whether the runs' ends move by exactly one column a row on each side of row 0, as the
    // diamond's do.
    bool EvenEnds() const { return shape_ == BrushShape::Diamond && size_ >= 0; }
    // The rows that cover something, FirstRow()..LastRow() narrowed (emptied when none).
    Range<int> CoveredRows() const;
    // The same footprint as a few bands whose union it is (none when it covers nothing), or
    // nothing for the round brush and the diamond.
    std::optional<std::vector<BrushBand>> Bands() const;
    friend bool operator==(const BrushRows&, const BrushRows&) = default;

  private:
    BrushShape shape_;
    int size_, half_;
    float threshold_ = 0.0f;
    int firstRow_ = 0, lastRow_ = -1;
    std::vector<BrushOffset> few_; // negative sizes: the one offset the loops visit
};

// The line shapes draw one line per offset; the offsets are numbered 0 to
// BrushLineCount - 1 in drawing order.
int BrushLineCount(int size);
BrushOffset BrushLineOffset(BrushShape shape, int size, int number);

} // namespace garmentia
