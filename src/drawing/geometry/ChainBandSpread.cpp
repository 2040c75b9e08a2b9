#include "drawing/geometry/ChainBandSpread.h"

#include <algorithm>
#include <limits>

#include "drawing/geometry/BandSpread.h"
#include "drawing/geometry/BrushSpread.h"
#include "drawing/geometry/RowSpans.h"
#include "drawing/geometry/WideCoordinates.h"

namespace garmentia {
namespace {

// A chain's run of `row` leaned back by Shear * row.
struct Leaned {
    Wide First, Last;
};

Leaned LeanedRun(const ChainPiece& chain, int row, int shear) {
    const BrushRun run = chain.RunAt(row);
    return {run.First - Wide{shear} * row, run.Last - Wide{shear} * row};
}

// A chain leaning against the band: its leaned runs move on by at least a pixel a row, one
// way, so the rows whose leaned runs meet the leaned columns low..high are one stretch; they
// are put into `pixels`, cut to those columns.
void AddPartedRows(const ChainPiece& chain, int shear, Wide low, Wide high, int firstRow,
                   int lastRow, PixelRows& pixels) {
    firstRow = std::max(firstRow, chain.First());
    lastRow = std::min(lastRow, chain.Last());
    if (firstRow > lastRow) return;
    // The runs move the way of -shear (the chain moves against the lean).
    const auto reaches = [&](int row) { return LeanedRun(chain, row, shear).Last >= low; };
    const auto within = [&](int row) { return LeanedRun(chain, row, shear).First <= high; };
    int from = 0, to = 0;
    if (shear < 0) { // leaned runs move right as the row grows
        from = FirstRowWhere(firstRow, lastRow, reaches);
        to = FirstRowWhere(firstRow, lastRow, [&](int row) { return !within(row); }) - 1;
    } else {
        from = FirstRowWhere(firstRow, lastRow, within);
        to = FirstRowWhere(firstRow, lastRow, [&](int row) { return !reaches(row); }) - 1;
    }
    for (int row = from; row <= to; ++row) {
        const BrushRun run = chain.RunAt(row);
        const Wide lean = Wide{shear} * row;
        const Wide left = std::max<Wide>(run.First, low + lean);
        const Wide right = std::min<Wide>(run.Last, high + lean);
        for (Wide x = left; x <= right; ++x)
            pixels.Add({static_cast<int>(x), row});
    }
}

// A touching chain's leaned runs at the two ends of the rows a screen row reaches, kept while
// those end rows stay: a huge band reaches the same end rows from many screen rows.
class ChainEnds {
  public:
    ChainEnds(const ChainPiece& chain, int shear) : chain_(chain), shear_(shear) {}
    // The leaned columns that chain rows from..to cover: their runs touch row to row and
    // move one way, so the two end rows decide.
    Leaned Between(int from, int to) {
        if (from != from_) {
            first_ = LeanedRun(chain_, from, shear_);
            from_ = from;
        }
        if (to != to_) {
            last_ = LeanedRun(chain_, to, shear_);
            to_ = to;
        }
        return {std::min(first_.First, last_.First), std::max(first_.Last, last_.Last)};
    }

  private:
    const ChainPiece& chain_;
    int shear_;
    int from_ = std::numeric_limits<int>::min(), to_ = std::numeric_limits<int>::min();
    Leaned first_{}, last_{};
};

// Each screen row takes one stretch from each chain, from the chain rows its band reaches.
void PaintTouchingChains(Display& screen, int colour, const std::vector<ChainPiece>& touching,
                         const BrushBand& band) {
    int top = touching.front().First(), bottom = touching.front().Last();
    std::vector<ChainEnds> ends;
    for (const ChainPiece& chain : touching) {
        top = std::min(top, chain.First());
        bottom = std::max(bottom, chain.Last());
        ends.emplace_back(chain, band.Shear);
    }
    RowSpans spans;
    const int firstY = static_cast<int>(std::max<Wide>(0, Wide{top} + band.FirstRow));
    const int lastY = static_cast<int>(std::min<Wide>(LastScreenRow, Wide{bottom} + band.LastRow));
    for (int y = firstY; y <= lastY; ++y) {
        for (std::size_t k = 0; k < touching.size() && !spans.Full(); ++k) {
            const ChainPiece& chain = touching[k];
            const int from =
                static_cast<int>(std::max<Wide>(chain.First(), y - Wide{band.LastRow}));
            const int to = static_cast<int>(std::min<Wide>(chain.Last(), y - Wide{band.FirstRow}));
            if (from > to) continue;
            const Leaned covered = ends[k].Between(from, to);
            const Wide shift = Wide{band.Shear} * y;
            spans.Add(covered.First + shift + band.First, covered.Last + shift + band.Last);
        }
        spans.Paint(screen, y, colour);
    }
}

} // namespace

void PaintChainsOverBand(Display& screen, int colour, const std::vector<ChainPiece>& chains,
                         const BrushBand& band) {
    if (band.FirstRow > band.LastRow || chains.empty()) return;
    const int shear = band.Shear;
    // The leaned columns that land on the screen on some screen row.
    const Wide lowestLean = std::min<Wide>(0, Wide{shear} * LastScreenRow);
    const Wide highestLean = std::max<Wide>(0, Wide{shear} * LastScreenRow);
    const Wide low = -band.Last - highestLean, high = LastScreenColumn - band.First - lowestLean;
    // The chain rows some screen row reaches.
    const int firstRow = -band.LastRow;
    const int lastRow = static_cast<int>(LastScreenRow - band.FirstRow);

    std::vector<ChainPiece> touching;
    PixelRows parted;
    for (const ChainPiece& chain : chains) {
        if (shear == 0 || chain.Way() == 0) {
            touching.push_back(chain);
            continue;
        }
        if (chain.Way() == -shear) {
            AddPartedRows(chain, shear, low, high, firstRow, lastRow, parted);
            continue;
        }
        chain.SplitWhereSteep(touching); // each part's leaned ends move one way
    }
    parted.Finish();
    if (!parted.Empty()) PaintBandSpread(screen, colour, parted, band);
    if (!touching.empty()) PaintTouchingChains(screen, colour, touching, band);
}

} // namespace garmentia
