#pragma once
// What the spreads over nested brushes (the round brush and the diamond) share: the brush's
// and the arcs' rows worked out once each, which end of a run is sought, and the search that
// halves a range of rows and drops the halves that cannot beat what was found.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "drawing/geometry/BrushFootprint.h"
#include "drawing/geometry/ChainPieces.h"
#include "drawing/geometry/ScratchVector.h"
#include "drawing/geometry/WideCoordinates.h"

namespace garmentia {

// Runs of rows first..last, each worked out once when first asked for. The runs' storage is
// kept from one spread to the next (KeptScratch), as the runs are only read once known.
template <class Work> class RunCache {
  public:
    RunCache(int first, int last, Work work)
        : runs_(static_cast<std::size_t>(std::max(last - first, 0)) + 1), first_(first),
          work_(work) {
        known_->assign((static_cast<std::size_t>(std::max(last - first, 0)) + 64) / 64, 0);
    }
    const BrushRun& Row(int j) const {
        const auto index = static_cast<std::size_t>(j - first_);
        BrushRun& run = runs_[index];
        std::uint64_t& word = (*known_)[index / 64];
        const std::uint64_t bit = std::uint64_t{1} << (index % 64);
        if ((word & bit) == 0) {
            run = work_(j);
            word |= bit;
        }
        return run;
    }

  private:
    mutable KeptScratch<BrushRun> runs_;
    int first_;
    mutable ScratchVector<std::uint64_t> known_;
    Work work_;
};

// The brush's rows, each worked out once.
struct BrushRowWork {
    const BrushRows* Brush;
    BrushRun operator()(int j) const { return Brush->Run(j).value_or(BrushRun{}); }
};

class BrushRowCache {
  public:
    BrushRowCache(const BrushRows& brush, int first, int last)
        : brush_(brush), rows_(first, last, BrushRowWork{&brush}) {}
    // Whether the ends move by exactly one a row on each side of row 0 (the diamond).
    bool EvenEnds() const { return brush_.EvenEnds(); }
    const BrushRun& Row(int j) const { return rows_.Row(j); }

  private:
    const BrushRows& brush_;
    RunCache<BrushRowWork> rows_;
};

// An arc's rows, each worked out once.
struct ArcRowWork {
    const ChainPiece* Arc;
    BrushRun operator()(int row) const { return Arc->RunAt(row); }
};
using ArcRowCache = RunCache<ArcRowWork>;

// Which end of the runs is sought: Side 1 the greatest right end, -1 the least left end,
// sought as the greatest negated left end.
inline Wide EndOf(int side, const BrushRun& run) {
    return side > 0 ? run.Last : -Wide{run.First};
}

// The greatest value(i) over i = first..last, starting from `best` (which it must beat to
// count) and stopping once it gets to `enough`: intervals are halved, the half with the
// higher bound searched first, and an interval whose bound cannot beat the best found is
// dropped.
template <class ValueOf, class BoundOf>
Wide GreatestByHalves(int first, int last, Wide best, Wide enough, ValueOf value, BoundOf bound) {
    struct Interval {
        int First, Last;
        Wide Bound;
    };
    std::array<Interval, 64> pending; // halving 65536 rows goes 17 deep, two halves a level
    std::size_t count = 0;
    pending[count++] = {first, last, bound(first, last)};
    while (count > 0 && best < enough) {
        const Interval interval = pending[--count];
        if (interval.Bound <= best) continue;
        if (interval.Last - interval.First < 4) {
            for (int i = interval.First; i <= interval.Last; ++i)
                best = std::max(best, value(i));
            continue;
        }
        const int middle = interval.First + (interval.Last - interval.First) / 2;
        Interval lower{interval.First, middle, bound(interval.First, middle)};
        Interval upper{middle + 1, interval.Last, bound(middle + 1, interval.Last)};
        if (lower.Bound > upper.Bound) std::swap(lower, upper);
        if (lower.Bound > best) pending[count++] = lower;
        if (upper.Bound > best) pending[count++] = upper; // searched first
    }
    return best;
}

} // namespace garmentia
