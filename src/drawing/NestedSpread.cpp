#include "drawing/NestedSpread.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <vector>

#include "drawing/ScratchVector.h"
#include "drawing/WideCoordinates.h"

namespace garmentia {
namespace {

constexpr int LastColumn = static_cast<int>(LastScreenColumn);
constexpr int LastRow = static_cast<int>(LastScreenRow);

// Rows Top.. of a chain: one run each, every run touching the one above.
struct Chain {
    int Top = 0;
    const BrushRun* Runs = nullptr;
    std::size_t Count = 0;
    BrushRun Last; // while the chain is being found
    int Bottom() const { return Top + static_cast<int>(Count) - 1; }
};

bool Touch(const BrushRun& a, const BrushRun& b) {
    return a.First <= b.Last + 1 && b.First <= a.Last + 1;
}

// Each run joins the first chain still open from the row above that it touches, else starts
// a chain; a chain that takes no run in a row is closed. The chains' runs are laid out one
// chain after another in `laid`.
std::vector<Chain> SplitIntoChains(const PixelRows& pixels, std::vector<BrushRun>& laid) {
    std::vector<Chain> chains;
    ScratchVector<std::size_t> chainOfRun;
    std::vector<std::size_t> open, stillOpen;
    for (int y = pixels.Top(); y <= pixels.Bottom(); ++y) {
        stillOpen.clear();
        for (const BrushRun* run = pixels.RowBegin(y); run != pixels.RowEnd(y); ++run) {
            const auto joins = std::find_if(open.begin(), open.end(), [&](std::size_t chain) {
                return Touch(chains[chain].Last, *run);
            });
            if (joins == open.end()) {
                chains.push_back({y, nullptr, 0, *run});
                stillOpen.push_back(chains.size() - 1);
            } else {
                chains[*joins].Last = *run;
                stillOpen.push_back(*joins);
                open.erase(joins);
            }
            chainOfRun->push_back(stillOpen.back());
            ++chains[stillOpen.back()].Count;
        }
        open.swap(stillOpen);
    }
    laid.resize(chainOfRun->size());
    std::vector<std::size_t> next(chains.size(), 0);
    for (std::size_t chain = 1; chain < chains.size(); ++chain)
        next[chain] = next[chain - 1] + chains[chain - 1].Count;
    for (std::size_t chain = 0; chain < chains.size(); ++chain)
        chains[chain].Runs = laid.data() + next[chain];
    std::size_t index = 0;
    for (int y = pixels.Top(); y <= pixels.Bottom(); ++y)
        for (const BrushRun* run = pixels.RowBegin(y); run != pixels.RowEnd(y); ++run)
            laid[next[(*chainOfRun)[index++]]++] = *run;
    return chains;
}

// The least first column and the greatest last column of a chain's rows, for each node of a
// binary tree over them: node 1 holds all rows, node k's halves are nodes 2k and 2k + 1.
class ChainTree {
  public:
    explicit ChainTree(const Chain& chain) : count_(chain.Count), leaves_(std::bit_ceil(count_)) {
        least_->assign(2 * leaves_, std::numeric_limits<int>::max());
        greatest_->assign(2 * leaves_, std::numeric_limits<int>::min());
        for (std::size_t k = 0; k < count_; ++k) {
            (*least_)[leaves_ + k] = chain.Runs[k].First;
            (*greatest_)[leaves_ + k] = chain.Runs[k].Last;
        }
        for (std::size_t k = leaves_ - 1; k > 0; --k) {
            (*least_)[k] = std::min((*least_)[2 * k], (*least_)[2 * k + 1]);
            (*greatest_)[k] = std::max((*greatest_)[2 * k], (*greatest_)[2 * k + 1]);
        }
    }
    bool IsLeaf(std::size_t node) const { return node >= leaves_; }
    int Least(std::size_t node) const { return (*least_)[node]; }
    int Greatest(std::size_t node) const { return (*greatest_)[node]; }
    // The first and last chain rows of a node, counted from the chain's top.
    void Rows(std::size_t node, std::size_t& first, std::size_t& last) const {
        const std::size_t depth = static_cast<std::size_t>(std::bit_width(node)) - 1;
        const std::size_t span = leaves_ >> depth;
        first = (node - (std::size_t{1} << depth)) * span;
        last = first + span - 1;
    }
    // The fewest nodes that together hold exactly rows from..to.
    void Cover(std::size_t from, std::size_t to, std::vector<std::size_t>& nodes) const {
        for (from += leaves_, to += leaves_ + 1; from < to; from /= 2, to /= 2) {
            if (from % 2 == 1) nodes.push_back(from++);
            if (to % 2 == 1) nodes.push_back(--to);
        }
    }

  private:
    std::size_t count_, leaves_;
    ScratchVector<int> least_, greatest_;
};

// One chain over the brush rows FirstJ..LastJ, all covering something.
class ChainSpread {
  public:
    ChainSpread(const Chain& chain, const std::vector<BrushRun>& brush, int firstJ)
        : chain_(chain), tree_(chain), brush_(brush), firstJ_(firstJ) {}

    // The greatest last column a pair of chain row y - j and brush row j (j from low to
    // high) reaches, or any value from `enough` on once one reaches that far.
    int RightEnd(int y, int low, int high, int enough) const {
        return Search(y, low, high, enough, 1);
    }
    // The least first column, or any value up to `enough`: found with the columns negated.
    int LeftEnd(int y, int low, int high, int enough) const {
        return -Search(y, low, high, -enough, -1);
    }

  private:
    const BrushRun& Brush(int j) const { return brush_[static_cast<std::size_t>(j - firstJ_)]; }
    std::size_t Row(int y, int j) const { return static_cast<std::size_t>(y - j - chain_.Top); }
    // How far the rows of a node reach with the widest brush row they pair with, the one
    // nearest row 0: no pair in the node reaches further, and for one row that is its reach.
    // `way` 1 measures the last column, -1 the negated first column.
    int Bound(int y, std::size_t node, int way) const {
        std::size_t first = 0, last = 0;
        tree_.Rows(node, first, last);
        const int top = y - chain_.Top;
        const BrushRun& widest =
            Brush(std::clamp(0, top - static_cast<int>(last), top - static_cast<int>(first)));
        return way > 0 ? tree_.Greatest(node) + widest.Last : -(tree_.Least(node) + widest.First);
    }
    int Search(int y, int low, int high, int enough, int way) const;

    const Chain& chain_;
    ChainTree tree_;
    const std::vector<BrushRun>& brush_;
    int firstJ_;
    mutable std::vector<std::size_t> pending_; // kept from one search to the next
};

// Nodes that cannot beat the best reach found so far are dropped whole; the others are
// halved down to single rows.
int ChainSpread::Search(int y, int low, int high, int enough, int way) const {
    const int nearest = std::clamp(0, low, high);
    const BrushRun& widest = Brush(nearest);
    const BrushRun& run = chain_.Runs[Row(y, nearest)];
    int best = way > 0 ? run.Last + widest.Last : -(run.First + widest.First);
    std::vector<std::size_t>& pending = pending_;
    pending.clear();
    tree_.Cover(Row(y, high), Row(y, low), pending);
    while (!pending.empty() && best < enough) {
        const std::size_t node = pending.back();
        pending.pop_back();
        const int bound = Bound(y, node, way);
        if (bound <= best) continue;
        if (tree_.IsLeaf(node)) {
            best = bound;
            continue;
        }
        pending.push_back(2 * node + 1);
        pending.push_back(2 * node);
    }
    return best;
}

} // namespace

void PaintNestedSpread(Display& screen, int colour, const PixelRows& pixels,
                       const BrushRows& brush) {
    if (pixels.Empty()) return;
    // The brush rows that can pair with a figure row to reach a screen row; of those, the
    // ones covering something lie together around row 0.
    const int firstJ = std::max(brush.FirstRow(), -pixels.Bottom());
    const int lastJ = std::min(brush.LastRow(), LastRow - pixels.Top());
    if (firstJ > lastJ) return;
    ScratchVector<BrushRun> runs, laid;
    brush.Runs(firstJ, lastJ, *runs);
    const auto covers = [](const BrushRun& run) { return run.First <= run.Last; };
    const auto first = std::find_if(runs->begin(), runs->end(), covers);
    if (first == runs->end()) return;
    const auto last = std::find_if(runs->rbegin(), runs->rend(), covers).base();
    const int coveredFirst = firstJ + static_cast<int>(first - runs->begin());
    const int coveredLast = firstJ + static_cast<int>(last - runs->begin()) - 1;

    for (const Chain& chain : SplitIntoChains(pixels, *laid)) {
        const ChainSpread spread(chain, *runs, firstJ);
        const int top = std::max(0, chain.Top + coveredFirst);
        const int bottom = std::min(LastRow, chain.Bottom() + coveredLast);
        for (int y = top; y <= bottom; ++y) {
            const int low = std::max(coveredFirst, y - chain.Bottom());
            const int high = std::min(coveredLast, y - chain.Top);
            if (low > high) continue;
            const int right = spread.RightEnd(y, low, high, LastColumn);
            if (right < 0) continue;
            const int left = spread.LeftEnd(y, low, high, 0);
            if (left > LastColumn) continue;
            screen.FilledBox({std::max(left, 0), y}, {std::min(right, LastColumn), y}, colour);
        }
    }
}

} // namespace garmentia
