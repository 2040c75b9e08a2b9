#pragma once
// Which offsets around a point a brush covers, in the order they are drawn, and the same
// footprint told row by row, so a brush of any size can be worked out without visiting
// every one of its offsets.
#include <vector>

namespace garmentia {

struct BrushOffset {
    int I = 0;
    int J = 0;
    friend bool operator==(const BrushOffset&, const BrushOffset&) = default;
};

// The round brush is a little fuller for stamps than for strokes.
enum class BrushUse { Stroke, Stamp };

// Shapes outside 1-7 cover nothing; a round brush of size 0 covers nothing.
void BuildBrushFootprint(int shape, int size, BrushUse use, std::vector<BrushOffset>& offsets);

// A run of offsets i = First..Last within one row j.
struct BrushRun {
    int First = 0;
    int Last = 0;
    friend bool operator==(const BrushRun&, const BrushRun&) = default;
};

// The footprint of BuildBrushFootprint as rows: every row j from FirstRow to LastRow holds
// at most one run. Each row costs a few steps whatever the size.
class BrushRows {
  public:
    BrushRows(int shape, int size, BrushUse use);
    int FirstRow() const { return firstRow_; }
    int LastRow() const { return lastRow_; }
    // False when row j covers nothing.
    bool Run(int j, BrushRun& run) const;

  private:
    int shape_, size_, half_;
    float threshold_ = 0.0f;
    int firstRow_ = 0, lastRow_ = -1;
    std::vector<BrushOffset> few_; // negative sizes: the one offset the loops visit
};

// The line shapes (2-5) draw one line per offset; the offsets are numbered 0 to
// BrushLineCount - 1 in drawing order.
int BrushLineCount(int size);
BrushOffset BrushLineOffset(int shape, int size, int number);

} // namespace garmentia
