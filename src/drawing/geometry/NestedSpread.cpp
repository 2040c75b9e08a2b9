#include "drawing/geometry/NestedSpread.h"

#include <algorithm>
#include <array>
#include <deque>
#include <limits>
#include <utility>

#include "drawing/geometry/LineReach.h"
#include "drawing/geometry/NestedSearch.h"
#include "drawing/geometry/RowSpans.h"
#include "drawing/geometry/WideCoordinates.h"

namespace garmentia {
namespace {

// The reach of an arc on screen row y: the greatest end a chain row and the brush row
// pairing with it reach, sought by halving the chain's rows and dropping halves that cannot
// beat what was found.
class ArcReach {
  public:
    // `found` holds, per side, the chain row where the last search found its end: the end
    // of the next screen row lies at or near it, and starting from there leaves the halving
    // little that can still beat it.
    ArcReach(const ChainPiece& arc, const ArcRowCache& rows, const BrushRowCache& brush, int y,
             std::array<int, 2>& found)
        : arc_(arc), rows_(rows), brush_(brush), y_(y), found_(found) {}

    // The greatest value over chain rows from..to if it beats `useless` (else `useless`), or
    // any value from `enough` on once one gets there: what cannot beat `useless` is not
    // sought, so an arc that adds nothing to the row costs a step or two.
    Wide Greatest(int side, int from, int to, Wide useless, Wide enough) const {
        int& foundRow = found_[side > 0 ? 0 : 1];
        Wide best = useless;
        const auto value = [&](int row) {
            const Wide reached = Value(side, row);
            if (reached > best) best = reached, foundRow = row;
            return reached;
        };
        value(std::clamp(y_, from, to)); // pairs with the widest brush row
        value(std::clamp(foundRow, from, to));
        return GreatestByHalves(from, to, best, enough, value,
                                [&](int first, int last) { return Bound(side, first, last); });
    }

  private:
    Wide Value(int side, int row) const {
        return EndOf(side, rows_.Row(row)) + EndOf(side, brush_.Row(y_ - row));
    }
    // No row of from..to gets further: the run that reaches furthest that way (the runs move
    // one way) with the widest brush row paired with any of them (the one nearest row 0).
    Wide Bound(int side, int from, int to) const {
        const bool lastRow = (arc_.Way() > 0) == (side > 0);
        const int brushRow = y_ - std::clamp(y_, from, to);
        return EndOf(side, rows_.Row(lastRow ? to : from)) + EndOf(side, brush_.Row(brushRow));
    }

    const ChainPiece& arc_;
    const ArcRowCache& rows_;
    const BrushRowCache& brush_;
    int y_;
    std::array<int, 2>& found_;
};

// The ends of the lines' spreads, every row at once, from the longest line on: a row one of
// them covers whole needs no other.
struct LineEnds {
    int First = 0, Last = -1; // screen rows
    std::vector<Wide> Rights, Lefts;
};

// The screen rows a chain reaches with the brush rows firstJ..lastJ.
Range<int> ReachedRows(const ChainPiece& chain, int firstJ, int lastJ) {
    return {static_cast<int>(std::max<Wide>(0, Wide{chain.First()} + firstJ)),
            static_cast<int>(std::min<Wide>(LastScreenRow, Wide{chain.Last()} + lastJ))};
}

std::vector<LineEnds> EndsOfLines(std::vector<const ChainPiece*> lines, const BrushRowCache& rows,
                                  int firstJ, int lastJ) {
    std::sort(lines.begin(), lines.end(), [](const ChainPiece* a, const ChainPiece* b) {
        return Wide{a->Last()} - a->First() > Wide{b->Last()} - b->First();
    });
    std::vector<LineEnds> all;
    std::array<bool, Display::Height> whole{};
    for (const ChainPiece* line : lines) {
        const auto [from, to] = ReachedRows(*line, firstJ, lastJ);
        if (std::all_of(whole.begin() + from, whole.begin() + to + 1, [](bool row) { return row; }))
            continue;
        LineEnds& ends = all.emplace_back();
        ends.First = from;
        ends.Last = to;
        ends.Rights.resize(static_cast<std::size_t>(to - from + 1));
        ends.Lefts.resize(ends.Rights.size());
        LineEndsOverNestedBrush(*line, rows, firstJ, lastJ, from, to, ends.Rights, ends.Lefts);
        for (int y = from; y <= to; ++y) {
            const auto row = static_cast<std::size_t>(y - from);
            bool& covered = whole[static_cast<std::size_t>(y)];
            covered = covered || (ends.Lefts[row] <= 0 && ends.Rights[row] >= LastScreenColumn);
        }
    }
    return all;
}

// The chain rows that pair with brush rows firstJ..lastJ on screen row y.
Range<int> PairedRows(const ChainPiece& chain, int y, int firstJ, int lastJ) {
    return {std::max(chain.First(), y - lastJ), std::min(chain.Last(), y - firstJ)};
}

// Adds an arc's stretch of row y to what the row holds, given a part of it (`seed`) that the
// row holds already. The stretch is one piece around the seed, so an end that stays within
// what the row holds around the seed adds nothing and needs no exact search, and one that
// meets what is covered up to the screen's edge needs no exact end.
void AddArcStretch(const ArcReach& reach, int from, int to, WideRange seed, RowSpans& spans) {
    const Wide covered = spans.CoveredOnTo(seed.Last),
               coveredBack = spans.CoveredBackTo(seed.First);
    const Wide right = reach.Greatest(1, from, to, covered, spans.CoveredFrom() - 1);
    if (right <= covered && coveredBack <= 0) return; // within what is covered from the edge
    const Wide left = -reach.Greatest(-1, from, to, -coveredBack, -Wide{spans.CoveredTo()} - 1);
    if (right > covered || left < coveredBack) spans.Add(left, right);
}

// Below this many brush rows an arc's stretch of a screen row is found by pairing each of its
// chain rows with its brush row, from run ends laid out in order: a few hundred additions in
// a row, which the compiler does several at a time, beat the halving's branches.
constexpr int ScannedBrushRows = 1024;

// Run ends laid out for that pairing: chain rows upward, brush rows downward (so that a
// chain row and the brush row pairing with it on one screen row share an index), the left
// ends negated so that both ends are the greatest of sums.
struct LaidOutEnds {
    int First = 0; // the row of index 0
    std::vector<int> Rights, NegatedLefts;
};

LaidOutEnds LayOutChain(const ArcRowCache& rows, int first, int last) {
    LaidOutEnds ends;
    ends.First = first;
    for (int row = first; row <= last; ++row) {
        const BrushRun& run = rows.Row(row);
        ends.Rights.push_back(run.Last);
        ends.NegatedLefts.push_back(-run.First);
    }
    return ends;
}

// The brush's, kept while the brush stays (an item stamps with one brush hundreds of times).
const LaidOutEnds& LayOutBrush(const BrushRows& brush, int firstJ, int lastJ) {
    thread_local std::vector<BrushRows> laidOut; // the one brush laid out, if any
    thread_local LaidOutEnds ends;
    if (!laidOut.empty() && laidOut.front() == brush) return ends;
    laidOut.assign(1, brush);
    ends = {lastJ, {}, {}};
    for (int j = lastJ; j >= firstJ; --j) {
        const BrushRun run = brush.Run(j).value_or(BrushRun{});
        ends.Rights.push_back(run.Last);
        ends.NegatedLefts.push_back(-run.First);
    }
    return ends;
}

int GreatestSum(const int* a, const int* b, int count) {
    int best = std::numeric_limits<int>::min();
    for (int k = 0; k < count; ++k)
        best = std::max(best, a[k] + b[k]);
    return best;
}

// The greatest sum of a chain row's end and its brush row's over chain rows from..to of
// screen row y, if it beats `useless` (else `useless`). Only the rows where both could be far
// enough are summed: a chain's ends move one way, and the brush's rows nest, the widest
// nearest row 0, so those are one stretch of rows found by halving.
int GreatestPairing(const std::vector<int>& chain, int chainFirst, const std::vector<int>& brush,
                    int brushFirst, int y, Range<int> rows, int useless) {
    const auto index = [](int at) { return static_cast<std::size_t>(at); };
    const auto chainAt = [&](int row) { return chain.begin() + (row - chainFirst); };
    const auto rowOf = [&](std::vector<int>::const_iterator at) {
        return static_cast<int>(at - chain.begin()) + chainFirst;
    };
    // Brush row k pairs with chain row k + y - brushFirst; brush row 0 is the widest.
    const auto peak = brush.begin() + std::clamp(brushFirst, 0, static_cast<int>(brush.size()) - 1);
    const int chainNeeds = useless - *peak;
    if (*chainAt(rows.First) <= *chainAt(rows.Last)) // ends growing with the row
        rows.First = rowOf(std::partition_point(chainAt(rows.First), chainAt(rows.Last + 1),
                                                [&](int end) { return end <= chainNeeds; }));
    else
        rows.Last = rowOf(std::partition_point(chainAt(rows.First), chainAt(rows.Last + 1),
                                               [&](int end) { return end > chainNeeds; })) -
                    1;
    if (rows.Empty()) return useless;
    const int brushNeeds = useless - std::max(*chainAt(rows.First), *chainAt(rows.Last));
    if (*peak <= brushNeeds) return useless;
    const auto firstK =
        std::partition_point(brush.begin(), peak, [&](int end) { return end <= brushNeeds; });
    const auto lastK =
        std::partition_point(peak, brush.end(), [&](int end) { return end > brushNeeds; }) - 1;
    rows.First = std::max(rows.First, static_cast<int>(firstK - brush.begin()) + y - brushFirst);
    rows.Last = std::min(rows.Last, static_cast<int>(lastK - brush.begin()) + y - brushFirst);
    if (rows.Empty()) return useless;
    return std::max(useless,
                    GreatestSum(&*chainAt(rows.First), &brush[index(brushFirst - y + rows.First)],
                                rows.Last - rows.First + 1));
}

// The arc's stretch of screen row y from chain rows `rows`, given a part of it (`seed`) that
// the row holds already, as AddArcStretch finds it by halving.
void AddScannedStretch(const LaidOutEnds& chain, const LaidOutEnds& brush, int y, Range<int> rows,
                       WideRange seed, RowSpans& spans) {
    // Ends off the screen, or within what the row holds around the seed, add nothing.
    const auto bounded = [](Wide end) {
        return static_cast<int>(std::clamp<Wide>(end, -1, LastScreenColumn + 1));
    };
    const int covered = bounded(std::max<Wide>(spans.CoveredOnTo(seed.Last), -1));
    const int coveredBack =
        bounded(std::min<Wide>(spans.CoveredBackTo(seed.First), Display::Width));
    int right = covered, left = coveredBack;
    if (covered < spans.CoveredFrom() - 1)
        right =
            GreatestPairing(chain.Rights, chain.First, brush.Rights, brush.First, y, rows, covered);
    if (right < 0) return;
    if (coveredBack > spans.CoveredTo() + 1)
        left = -GreatestPairing(chain.NegatedLefts, chain.First, brush.NegatedLefts, brush.First, y,
                                rows, -coveredBack);
    if (right > covered || left < coveredBack) spans.Add(left, right);
}

// What the arcs add to each screen row: first each arc's row nearest the screen row with the
// widest brush row it pairs with, a stretch the row gets in any case (taken from every arc,
// these often cover the row or most of it, so the rest starts from what the others reach);
// then each arc's whole stretch, by pairing every chain row for a brush of few rows, else by
// halving.
class ArcStretches {
  public:
    ArcStretches(std::vector<const ChainPiece*> arcs, const BrushRows& brush,
                 const BrushRowCache& rows, Range<int> covered, int top)
        : arcs_(std::move(arcs)), rows_(rows), firstJ_(covered.First), lastJ_(covered.Last),
          found_(arcs_.size(), {top, top}), seeds_(arcs_.size()) {
        for (std::size_t arc = 0; arc < arcs_.size(); ++arc)
            arcRows_.emplace_back(
                std::max(arcs_[arc]->First(), -lastJ_),
                std::min(arcs_[arc]->Last(), static_cast<int>(LastScreenRow) - firstJ_),
                ArcRowWork{arcs_[arc]});
        if (lastJ_ - firstJ_ >= ScannedBrushRows) return;
        brushEnds_ = &LayOutBrush(brush, firstJ_, lastJ_);
        for (std::size_t arc = 0; arc < arcs_.size(); ++arc)
            chainEnds_.push_back(LayOutChain(
                arcRows_[arc], std::max(arcs_[arc]->First(), top - lastJ_),
                std::min(arcs_[arc]->Last(), static_cast<int>(LastScreenRow) - firstJ_)));
    }

    void AddTo(int y, RowSpans& spans) {
        for (std::size_t arc = 0; arc < arcs_.size(); ++arc) {
            const Range<int> paired = PairedRows(*arcs_[arc], y, firstJ_, lastJ_);
            if (paired.Empty()) continue;
            const int nearest = std::clamp(y, paired.First, paired.Last);
            const BrushRun& arcRun = arcRows_[arc].Row(nearest);
            const BrushRun& brushRun = rows_.Row(y - nearest);
            seeds_[arc] = {Wide{arcRun.First} + brushRun.First, Wide{arcRun.Last} + brushRun.Last};
            spans.Add(seeds_[arc].First, seeds_[arc].Last);
        }
        for (std::size_t arc = 0; arc < arcs_.size() && !spans.Full(); ++arc) {
            const Range<int> paired = PairedRows(*arcs_[arc], y, firstJ_, lastJ_);
            if (paired.Empty()) continue;
            const ArcReach reach(*arcs_[arc], arcRows_[arc], rows_, y, found_[arc]);
            if (brushEnds_ == nullptr) {
                AddArcStretch(reach, paired.First, paired.Last, seeds_[arc], spans);
                continue;
            }
            AddScannedStretch(chainEnds_[arc], *brushEnds_, y, paired, seeds_[arc], spans);
        }
    }

  private:
    std::vector<const ChainPiece*> arcs_;
    const BrushRowCache& rows_;
    int firstJ_, lastJ_;
    std::deque<ArcRowCache> arcRows_; // built in place
    std::vector<std::array<int, 2>> found_;
    std::vector<WideRange> seeds_;
    const LaidOutEnds* brushEnds_ = nullptr; // set when the stretches are found by pairing
    std::vector<LaidOutEnds> chainEnds_;
};

} // namespace

void PaintChainsOverNestedBrush(Display& screen, int colour, const std::vector<ChainPiece>& chains,
                                const BrushRows& brush) {
    const Range<int> covered = brush.CoveredRows();
    const auto [firstJ, lastJ] = covered;
    if (firstJ > lastJ || chains.empty()) return;
    const BrushRowCache rows(brush, firstJ, lastJ);
    std::vector<const ChainPiece*> arcs, lines;
    int top = Display::Height, bottom = -1;
    for (const ChainPiece& chain : chains) {
        const Range<int> reached = ReachedRows(chain, firstJ, lastJ);
        if (reached.Empty()) continue;
        top = std::min(top, reached.First);
        bottom = std::max(bottom, reached.Last);
        (chain.IsLinear() ? lines : arcs).push_back(&chain);
    }
    const std::vector<LineEnds> lineEnds = EndsOfLines(lines, rows, firstJ, lastJ);
    ArcStretches arcStretches(std::move(arcs), brush, rows, covered, top);
    RowSpans spans;
    for (int y = top; y <= bottom; ++y) {
        for (const LineEnds& ends : lineEnds)
            if (y >= ends.First && y <= ends.Last)
                spans.Add(ends.Lefts[static_cast<std::size_t>(y - ends.First)],
                          ends.Rights[static_cast<std::size_t>(y - ends.First)]);
        arcStretches.AddTo(y, spans);
        spans.Paint(screen, y, colour);
    }
}

} // namespace garmentia
