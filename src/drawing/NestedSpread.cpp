#include "drawing/NestedSpread.h"

#include <algorithm>
#include <array>
#include <deque>

#include "drawing/LineReach.h"
#include "drawing/NestedSearch.h"
#include "drawing/RowSpans.h"
#include "drawing/WideCoordinates.h"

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

// Adds an arc's stretch of row y to what the row holds. A stretch within what the row holds
// already adds nothing; one that meets it needs no exact end on that side.
void AddArcStretch(const ArcReach& reach, int from, int to, RowSpans& spans) {
    const Wide right = reach.Greatest(1, from, to, spans.CoveredTo(), spans.CoveredFrom() - 1);
    if (right <= spans.CoveredTo()) return;
    const Wide left =
        -reach.Greatest(-1, from, to, -Wide{spans.CoveredFrom()}, -Wide{spans.CoveredTo()} - 1);
    spans.Add(left, right);
}

} // namespace

void PaintChainsOverNestedBrush(Display& screen, int colour, const std::vector<ChainPiece>& chains,
                                const BrushRows& brush) {
    const auto [firstJ, lastJ] = brush.CoveredRows();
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
    // Each arc's rows that a screen row reaches, worked out once.
    std::deque<ArcRowCache> arcRows; // built in place
    for (std::size_t arc = 0; arc < arcs.size(); ++arc)
        arcRows.emplace_back(1 + arc, std::max(arcs[arc]->First(), -lastJ),
                             std::min(arcs[arc]->Last(), static_cast<int>(LastScreenRow) - firstJ),
                             ArcRowWork{arcs[arc]});
    std::vector<std::array<int, 2>> found(arcs.size(), {top, top});
    RowSpans spans;
    for (int y = top; y <= bottom; ++y) {
        for (const LineEnds& ends : lineEnds)
            if (y >= ends.First && y <= ends.Last)
                spans.Add(ends.Lefts[static_cast<std::size_t>(y - ends.First)],
                          ends.Rights[static_cast<std::size_t>(y - ends.First)]);
        // Each arc's row nearest y, with the widest brush row it pairs with, is a stretch the
        // row gets in any case: taken first from every arc, these often cover the row or most
        // of it, so the searches below start from what the other arcs reach.
        for (std::size_t arc = 0; arc < arcs.size() && !spans.Full(); ++arc) {
            const Range<int> paired = PairedRows(*arcs[arc], y, firstJ, lastJ);
            if (paired.Empty()) continue;
            const int nearest = std::clamp(y, paired.First, paired.Last);
            const BrushRun& arcRun = arcRows[arc].Row(nearest);
            const BrushRun& brushRun = rows.Row(y - nearest);
            spans.Add(Wide{arcRun.First} + brushRun.First, Wide{arcRun.Last} + brushRun.Last);
        }
        for (std::size_t arc = 0; arc < arcs.size() && !spans.Full(); ++arc) {
            const Range<int> paired = PairedRows(*arcs[arc], y, firstJ, lastJ);
            if (!paired.Empty())
                AddArcStretch(ArcReach(*arcs[arc], arcRows[arc], rows, y, found[arc]), paired.First,
                              paired.Last, spans);
        }
        spans.Paint(screen, y, colour);
    }
}

} // namespace garmentia
