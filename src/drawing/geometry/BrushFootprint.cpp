/*
 * Works out which pixel offsets a brush covers, either as a full list of offsets or row by row
 * without building the list. The row form settles its first and last row on construction; its
 * queries then derive a row's run, the rows really covered, or a few sheared bands from those
 * bounds. Both forms share the round test and the line count, and must keep the same bounds, or
 * they would describe different brushes.
 */
#include "drawing/geometry/BrushFootprint.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace garmentia {
namespace {

// Below 1, so i counts for less than j and round brushes come out wider than tall: size 4 reaches
// i = 2 but only j = 1.
constexpr float HorizontalWeight = 0.765f;

// The footprint loops test at their end, so each runs at least once even when the bounds
// are the wrong way round (size 0 or negative).
template <class Body> void CountAtLeastOnce(int from, int to, Body body) {
    // Both ends are included. A square of size 0 runs from 0 to -1 and still yields the one offset
    // (0, 0), which matches BrushLineCount(0) = 1.
    int value = from;
    do {
        body(value);
    } while (value++ < to);
}

float RoundThreshold(int size, BrushUse use) {
    // The general formula gives at least 1.89 here, which would let in the corners at 1.765 and
    // make a full 3 by 3 block; 1.1 leaves a plus of five offsets.
    if (size == 3) return 1.1f;
    // The small difference decides border pixels: at size 10 the offset (4, 3) weighs 21.24,
    // outside a stroke's 21 but inside the other 21.4.
    const float factor = use == BrushUse::Stroke ? 0.21f : 0.214f;
    const float sizeReal = static_cast<float>(size);
    return factor * sizeReal * sizeReal;
}

// Grows with the size of i and of j, which makes every row of the round brush one run.
bool RoundCovers(int i, int j, float threshold) {
    const float weighted = HorizontalWeight * static_cast<float>(i * i) + static_cast<float>(j * j);
    return weighted < threshold;
}

void AddRound(int size, int half, BrushUse use, std::vector<BrushOffset>& offsets) {
    const float threshold = RoundThreshold(size, use);
    CountAtLeastOnce(-half, size - half, [&](int i) {
        CountAtLeastOnce(-half, size - half, [&](int j) {
            if (RoundCovers(i, j, threshold)) offsets.push_back({i, j});
        });
    });
}

// The widest i of the round brush's row j: guessed from the inequality in real numbers, then
// settled by the test itself, which holds exactly for the i no wider than it.
int RoundReach(int j, int widest, float threshold) {
    const double room = (static_cast<double>(threshold) - static_cast<double>(j) * j) /
                        static_cast<double>(HorizontalWeight);
    // Rounding can put the guess one off either way, so the loops below step it up and down until
    // it agrees with RoundCovers.
    int reach = room <= 0.0 ? 0 : static_cast<int>(std::min<double>(widest, std::sqrt(room)));
    while (reach < widest && RoundCovers(reach + 1, j, threshold))
        ++reach;
    while (reach > 0 && !RoundCovers(reach, j, threshold))
        --reach;
    return reach;
}

} // namespace

std::vector<BrushOffset> BuildBrushFootprint(BrushShape shape, int size, BrushUse use) {
    std::vector<BrushOffset> offsets;
    const int half = size / 2;
    // Gives exactly size offsets from -half on, so an even brush leans to the negative side: size
    // 4 covers -2 to 1.
    const int last = -half + size - 1;
    switch (shape) {
    case BrushShape::Round:
        AddRound(size, half, use, offsets);
        break;
    case BrushShape::Square:
        CountAtLeastOnce(-half, last, [&](int i) {
            CountAtLeastOnce(-half, last, [&](int j) { offsets.push_back({i, j}); });
        });
        break;
    // Both tips are included, so sizes 4 and 5 give the same diamond, five wide with 13 offsets.
    case BrushShape::Diamond:
        CountAtLeastOnce(-half, half, [&](int i) {
            const int spread = std::abs(i);
            CountAtLeastOnce(spread - half, half - spread, [&](int j) {
                offsets.push_back({i, j});
            });
        });
        break;
    default:
        if (!IsLineShape(shape)) break;
        for (int number = 0; number < BrushLineCount(size); ++number)
            offsets.push_back(BrushLineOffset(shape, size, number));
        break;
    }
    return offsets;
}

int BrushLineCount(int size) {
    return std::max(size, 1);
}

BrushOffset BrushLineOffset(BrushShape shape, int size, int number) {
    const int half = size / 2;
    switch (shape) {
    case BrushShape::Column:
        return {0, -half + number};
    case BrushShape::Row:
        return {-half + number, 0};
    case BrushShape::Rising:
        return {-half + number, half - number};
    default:
        return {-half + number, -half + number};
    }
}

BrushRows::BrushRows(BrushShape shape, int size, BrushUse use)
    : shape_(shape), size_(size), half_(size / 2) {
    if (shape < BrushShape::Round || shape > BrushShape::Diamond) return;
    // Square of size -4 covers only (2, 2). A round brush may fail its test even there, which
    // leaves few_ empty and the row bounds as they were.
    if (size < 0) {
        // The loops run once: at most one offset.
        few_ = BuildBrushFootprint(shape, size, use);
        if (!few_.empty()) firstRow_ = lastRow_ = few_.front().J;
        return;
    }
    const int lines = BrushLineCount(size);
    switch (shape) {
    case BrushShape::Round:
        threshold_ = RoundThreshold(size, use);
        // These are the limits of AddRound's loops, not the rows that hold pixels; CoveredRows
        // narrows them.
        firstRow_ = -half_;
        lastRow_ = size - half_;
        break;
    case BrushShape::Row:
        firstRow_ = lastRow_ = 0;
        break;
    case BrushShape::Rising:
        // Line number n lies in row half - n, so the last line gives the lowest row: size 4 spans
        // -1 to 2.
        firstRow_ = half_ - lines + 1;
        lastRow_ = half_;
        break;
    case BrushShape::Diamond:
        firstRow_ = -half_;
        lastRow_ = half_;
        break;
    default: // Column, Falling, Square
        firstRow_ = -half_;
        lastRow_ = -half_ + lines - 1;
        break;
    }
}

std::optional<BrushRun> BrushRows::Run(int j) const {
    if (j < firstRow_ || j > lastRow_) return std::nullopt;
    if (size_ < 0) return BrushRun{few_.front().I, few_.front().I};
    const int lastLine = -half_ + BrushLineCount(size_) - 1;
    switch (shape_) {
    case BrushShape::Round: {
        // The weight grows with the distance of i from 0, so a row whose middle is out is empty.
        if (!RoundCovers(0, j, threshold_)) return std::nullopt;
        // The sides differ for odd sizes (size 5 allows -2 to 3), so the reach is sought up to the
        // wider one and then clipped to each.
        const int reach = RoundReach(j, std::max(half_, size_ - half_), threshold_);
        return BrushRun{std::max(-reach, -half_), std::min(reach, size_ - half_)};
    }
    case BrushShape::Column:
        return BrushRun{0, 0};
    case BrushShape::Row:
    case BrushShape::Square:
        return BrushRun{-half_, lastLine};
    case BrushShape::Rising:
        return BrushRun{-j, -j};
    case BrushShape::Falling:
        return BrushRun{j, j};
    default: { // Diamond
        const int spread = half_ - std::abs(j);
        return BrushRun{-spread, spread};
    }
    }
}

Range<int> BrushRows::CoveredRows() const {
    if (shape_ != BrushShape::Round || size_ < 0) return {firstRow_, lastRow_};
    // Row j covers something when its middle offset is in: |j| below the threshold's root.
    int reach = static_cast<int>(std::sqrt(std::max(0.0f, threshold_)));
    while (RoundCovers(0, reach + 1, threshold_))
        ++reach;
    // With size 0 the threshold is 0 and not even the middle is in; reach drops to -1 and the
    // returned range is empty, first above last.
    while (reach >= 0 && !RoundCovers(0, reach, threshold_))
        --reach;
    return {std::max(firstRow_, -reach), std::min(lastRow_, reach)};
}

// An empty list means that nothing is covered, while nullopt means that the shape has no band form
// and must be taken by rows through Run.
std::optional<std::vector<BrushBand>> BrushRows::Bands() const {
    using Bands = std::vector<BrushBand>;
    if (firstRow_ > lastRow_) return Bands{};
    if (size_ < 0) return Bands{{firstRow_, lastRow_, few_.front().I, few_.front().I, 0}};
    const int lastLine = -half_ + BrushLineCount(size_) - 1;
    switch (shape_) {
    case BrushShape::Column:
        return Bands{{firstRow_, lastRow_, 0, 0, 0}};
    case BrushShape::Row:
    case BrushShape::Square:
        return Bands{{firstRow_, lastRow_, -half_, lastLine, 0}};
    case BrushShape::Rising:
        // Shear moves the run by that much per row, so row 2 covers i = -2, as Run gives it.
        return Bands{{firstRow_, lastRow_, 0, 0, -1}};
    case BrushShape::Falling:
        return Bands{{firstRow_, lastRow_, 0, 0, 1}};
    default: // Round and Diamond: their sides bend or meet, which no few bands make
        return std::nullopt;
    }
}

} // namespace garmentia
