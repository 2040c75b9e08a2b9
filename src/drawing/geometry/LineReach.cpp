#include "drawing/geometry/LineReach.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <utility>

namespace garmentia {
namespace {

constexpr Wide Nothing = std::numeric_limits<Wide>::min() / 4;

class LinearReach {
  public:
    LinearReach(const ChainPiece& line, const BrushRowCache& brush, int firstJ, int lastJ)
        : line_(line), brush_(brush), firstJ_(firstJ), lastJ_(lastJ) {}

    // The right and left ends of the screen rows from..to the line reaches, row `from`
    // first.
    void Ends(int from, int to, std::vector<Wide>& rights, std::vector<Wide>& lefts) {
        for (const int side : {1, -1}) {
            side_ = side;
            ends_ = side > 0 ? line_.RightEnds() : line_.LeftEnds().Negated();
            std::vector<Wide>& out = side > 0 ? rights : lefts;
            WindowGreatest(from, to, [&](int y, Wide greatest) {
                const Wide end = FloorDiv(ends_.Slope * y + ends_.Offset + greatest, ends_.Divisor);
                out[static_cast<std::size_t>(y - from)] = side > 0 ? end : -end;
            });
        }
    }

  private:
    // D * e_k - P * k for the sought end.
    Wide Weight(int k) const {
        return ends_.Divisor * EndOf(side_, brush_.Row(k)) - ends_.Slope * k;
    }
    int WindowFirst(int y) const { return std::max(y - line_.Last(), firstJ_); }
    int WindowLast(int y) const { return std::min(y - line_.First(), lastJ_); }

    // Calls use(y, greatest weight of y's window) for y = from..to. The windows' ends move
    // on by at most one a row: what every window holds is searched once, the rest summed up
    // from its ends.
    template <class Use> void WindowGreatest(int from, int to, Use use) const {
        const int sharedFirst = WindowFirst(to), sharedLast = WindowLast(from);
        if (sharedFirst > sharedLast) {
            SlidingGreatest(from, to, use);
            return;
        }
        const Wide shared = RangeGreatest(sharedFirst, sharedLast, from, to);
        // Greatest from k up to the shared part, and from past it up to k.
        std::vector<Wide> before(static_cast<std::size_t>(sharedFirst - WindowFirst(from)) + 1,
                                 Nothing);
        for (int k = sharedFirst - 1; k >= WindowFirst(from); --k) {
            const auto index = static_cast<std::size_t>(k - WindowFirst(from));
            before[index] = std::max(before[index + 1], Weight(k));
        }
        std::vector<Wide> after(static_cast<std::size_t>(WindowLast(to) - sharedLast) + 1, Nothing);
        for (int k = sharedLast + 1; k <= WindowLast(to); ++k) {
            const auto index = static_cast<std::size_t>(k - sharedLast);
            after[index] = std::max(after[index - 1], Weight(k));
        }
        for (int y = from; y <= to; ++y)
            use(y, std::max({shared,
                             before[static_cast<std::size_t>(WindowFirst(y) - WindowFirst(from))],
                             after[static_cast<std::size_t>(WindowLast(y) - sharedLast)]}));
    }

    // Windows too short to share anything: a queue of the weights that may still be the
    // greatest, falling from front to back.
    template <class Use> void SlidingGreatest(int from, int to, Use use) const {
        std::deque<std::pair<int, Wide>> queue;
        int next = WindowFirst(from);
        for (int y = from; y <= to; ++y) {
            for (; next <= WindowLast(y); ++next) {
                const Wide weight = Weight(next);
                while (!queue.empty() && queue.back().second <= weight)
                    queue.pop_back();
                queue.emplace_back(next, weight);
            }
            while (queue.front().first < WindowFirst(y))
                queue.pop_front();
            use(y, queue.front().second);
        }
    }

    // The greatest weight over brush rows first..last, for screen rows fromY..toY: only as
    // far as it decides those rows' ends on the screen. On each side of row 0 the brush's
    // ends move one way: where the line's slope moves the other term the same way (or the
    // ends move evenly, as the diamond's do), the greatest lies at an end; else halves are
    // dropped that cannot beat what was found.
    Wide RangeGreatest(int first, int last, int fromY, int toY) const {
        // A weight from `enough` on puts every row's end at the screen's edge or past it; one
        // below `useless` puts every row's end short of the screen.
        const Wide edge = side_ > 0 ? LastScreenColumn : 0,
                   shortOf = side_ > 0 ? 0 : -LastScreenColumn;
        const Wide lowest = std::min(ends_.Slope * fromY, ends_.Slope * toY);
        const Wide highest = std::max(ends_.Slope * fromY, ends_.Slope * toY);
        const Wide enough = edge * ends_.Divisor - ends_.Offset - lowest;
        const Wide useless = shortOf * ends_.Divisor - ends_.Offset - highest;
        Wide best = useless - 1;
        if (last >= 0) best = SideGreatest(std::max(first, 0), last, 1, best, enough);
        if (first < 0 && best < enough)
            best = SideGreatest(first, std::min(last, -1), -1, best, enough);
        return best;
    }
    // way 1: rows from 0 outwards (ends shrink as k grows); -1: rows below 0 (ends grow).
    Wide SideGreatest(int first, int last, int way, Wide best, Wide enough) const {
        const Wide slope = ends_.Slope;
        if (brush_.EvenEnds()) return std::max({best, Weight(first), Weight(last)});
        if (way > 0 && slope >= 0) return std::max(best, Weight(first));
        if (way < 0 && slope <= 0) return std::max(best, Weight(last));
        return GreatestByHalves(
            first, last, std::max(best, Weight(way > 0 ? first : last)), enough,
            [&](int k) { return Weight(k); },
            [&](int from, int to) {
                return ends_.Divisor * EndOf(side_, brush_.Row(way > 0 ? from : to)) -
                       std::min(slope * from, slope * to);
            });
    }

    const ChainPiece& line_;
    const BrushRowCache& brush_;
    int firstJ_, lastJ_;
    int side_ = 1;
    FloorLinear ends_;
};

} // namespace

void LineEndsOverNestedBrush(const ChainPiece& line, const BrushRowCache& brush, int firstJ,
                             int lastJ, int from, int to, std::vector<Wide>& rights,
                             std::vector<Wide>& lefts) {
    LinearReach(line, brush, firstJ, lastJ).Ends(from, to, rights, lefts);
}

} // namespace garmentia
