#include "drawing/geometry/BandSpread.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "drawing/geometry/ScratchVector.h"
#include "drawing/geometry/WideCoordinates.h"
#include "platform/BitWords.h"

namespace garmentia {
namespace {

// How many window rows hold each leaned column u (a figure pixel (x, r) leans to
// u = x - Shear * r), over the columns from Low to High that can reach the screen, with a bit
// per column that is held at all and a bit per word of them, to find the next one quickly.
class LeanedWindow {
  public:
    LeanedWindow(Wide low, Wide high) : low_(low), high_(high) {
        counts_->assign(Index(high) + 1, 0);
        bits_->assign(Index(high) / 64 + 1, 0);
        words_->assign(Index(high) / 4096 + 1, 0);
    }

    void Add(Wide first, Wide last) {
        for (Wide u = std::max(first, low_); u <= std::min(last, high_); ++u)
            if ((*counts_)[Index(u)]++ == 0) Mark(Index(u), true);
    }
    void Remove(Wide first, Wide last) {
        for (Wide u = std::max(first, low_); u <= std::min(last, high_); ++u)
            if (--(*counts_)[Index(u)] == 0) Mark(Index(u), false);
    }
    // The first column from `from` on that the window holds, or High + 1.
    Wide Next(Wide from) const {
        if (from > high_) return high_ + 1;
        std::size_t at = Index(std::max(from, low_));
        std::uint64_t rest = (*bits_)[at / 64] & (~std::uint64_t{0} << (at % 64));
        if (rest == 0) {
            std::size_t word = at / 64 + 1;
            if (!NextWord(word)) return high_ + 1;
            rest = (*bits_)[word];
            at = word * 64;
        }
        return low_ + static_cast<Wide>(at / 64 * 64) + std::countr_zero(rest);
    }

    // Bits for the 64 columns from `from` on, bit k for column from + k; columns outside
    // Low..High read as not held.
    std::uint64_t BitsFrom(Wide from) const {
        return garmentia::BitsFrom(bits_->data(), bits_->size(), from - low_);
    }
    // The first column from `from` (held) on that the window does not hold, looking no
    // further than `limit`.
    Wide NextFree(Wide from, Wide limit) const {
        const std::size_t end = Index(std::min(limit, high_ + 1));
        std::size_t at = Index(from);
        std::uint64_t rest = ~(*bits_)[at / 64] & (~std::uint64_t{0} << (at % 64));
        while (rest == 0 && (at / 64 + 1) * 64 < end) {
            at = (at / 64 + 1) * 64;
            rest = ~(*bits_)[at / 64];
        }
        const std::size_t free =
            rest == 0 ? end : at / 64 * 64 + static_cast<std::size_t>(std::countr_zero(rest));
        return low_ + static_cast<Wide>(std::min(free, end));
    }

  private:
    std::size_t Index(Wide u) const { return static_cast<std::size_t>(u - low_); }
    void Mark(std::size_t at, bool held) {
        std::uint64_t& word = (*bits_)[at / 64];
        word =
            held ? word | std::uint64_t{1} << (at % 64) : word & ~(std::uint64_t{1} << (at % 64));
        std::uint64_t& summary = (*words_)[at / 4096];
        const std::uint64_t wordBit = std::uint64_t{1} << (at / 64 % 64);
        summary = word != 0 ? summary | wordBit : summary & ~wordBit;
    }
    // Moves `word` to the first non-empty word from it on; false when there is none.
    bool NextWord(std::size_t& word) const {
        if (word >= bits_->size()) return false;
        std::size_t group = word / 64;
        std::uint64_t rest = (*words_)[group] & (~std::uint64_t{0} << (word % 64));
        while (rest == 0) {
            if (++group == words_->size()) return false;
            rest = (*words_)[group];
        }
        word = group * 64 + static_cast<std::size_t>(std::countr_zero(rest));
        return true;
    }

    Wide low_, high_;
    // A column is held by at most one run of each window row, and a band has fewer than
    // 65536 rows.
    ScratchVector<std::uint16_t> counts_;
    ScratchVector<std::uint64_t> bits_, words_;
};

// Adds the runs of the figure's k-th row to the window, leaned, or takes them out again.
void MoveRow(LeanedWindow& window, const PixelRows& pixels, const BrushBand& band, std::size_t k,
             bool add) {
    const Wide lean = Wide{band.Shear} * pixels.RowY(k);
    for (const BrushRun* run = pixels.RowBegin(k); run != pixels.RowEnd(k); ++run) {
        if (add)
            window.Add(run->First - lean, run->Last - lean);
        else
            window.Remove(run->First - lean, run->Last - lean);
    }
}

// Screen row y shows column u of the window from u + start to u + start + width. Held columns
// come in runs, each painted as one span: wide bands make few of them.
void PaintWideRow(Display& screen, int colour, int y, const LeanedWindow& window, Wide start,
                  Wide width) {
    Wide runFirst = 0, runLast = -2;
    for (Wide x = 0; x <= LastScreenColumn;) {
        const Wide u = window.Next(x - start - width);
        const Wide first = std::max(u + start, x);
        if (first > LastScreenColumn) break;
        const Wide free = window.NextFree(u, std::max(u + 1, LastScreenColumn - start - width + 1));
        const Wide last = std::min(free - 1 + start + width, LastScreenColumn);
        if (first != runLast + 1) {
            if (runLast >= runFirst)
                screen.FilledBox({static_cast<int>(runFirst), y}, {static_cast<int>(runLast), y},
                                 colour);
            runFirst = first;
        }
        runLast = last;
        x = last + 1;
    }
    if (runLast >= runFirst)
        screen.FilledBox({static_cast<int>(runFirst), y}, {static_cast<int>(runLast), y}, colour);
}

// Narrow bands over a leaning figure can leave every other pixel: the row is read off the
// window a word at a time, widened by shifting, and painted as bits. Word 0 holds the 64
// columns left of the screen, whose widening may reach it.
constexpr Wide NarrowWidth = 64;

void PaintNarrowRow(Display& screen, int colour, int y, const LeanedWindow& window, Wide start,
                    Wide width) {
    std::array<std::uint64_t, RowBits{}.size() + 1> row{};
    bool any = false;
    for (std::size_t k = 0; k < row.size(); ++k) {
        row[k] = window.BitsFrom(static_cast<Wide>(k) * 64 - 64 - start);
        any = any || row[k] != 0;
    }
    if (!any) return;
    for (Wide covered = 1; covered <= width;) {
        const int shift = static_cast<int>(std::min(covered, width + 1 - covered));
        for (std::size_t k = row.size() - 1; k > 0; --k)
            row[k] |= row[k] << shift | row[k - 1] >> (64 - shift);
        row[0] |= row[0] << shift;
        covered += shift;
    }
    RowBits columns{};
    std::copy(row.begin() + 1, row.end(), columns.begin());
    screen.SetRowPoints(y, columns, colour);
}

} // namespace

void PaintBandSpread(Display& screen, int colour, const PixelRows& pixels, const BrushBand& band) {
    if (pixels.Empty() || band.FirstRow > band.LastRow) return;
    const int top = static_cast<int>(std::max<Wide>(0, Wide{pixels.Top()} + band.FirstRow));
    const int bottom =
        static_cast<int>(std::min<Wide>(LastScreenRow, Wide{pixels.Bottom()} + band.LastRow));
    if (top > bottom) return;
    // Row y shows u from u + First + Shear * y to u + Last + Shear * y: only those u that
    // land on a column for some row can matter.
    const Wide leanTop = Wide{band.Shear} * top, leanBottom = Wide{band.Shear} * bottom;
    LeanedWindow window(-band.Last - std::max(leanTop, leanBottom),
                        LastScreenColumn - band.First - std::min(leanTop, leanBottom));
    // Figure rows enter as the band's first row reaches them and leave once its last row
    // has passed them (counted in the figure's rows that hold pixels).
    std::size_t entering = 0;
    while (entering < pixels.RowCount() && pixels.RowY(entering) < top - band.LastRow)
        ++entering;
    std::size_t leaving = entering;
    for (int y = top; y <= bottom; ++y) {
        for (; entering < pixels.RowCount() && pixels.RowY(entering) <= y - band.FirstRow;
             ++entering)
            MoveRow(window, pixels, band, entering, true);
        for (; leaving < entering && pixels.RowY(leaving) < y - band.LastRow; ++leaving)
            MoveRow(window, pixels, band, leaving, false);
        const Wide start = band.First + Wide{band.Shear} * y, width = Wide{band.Last} - band.First;
        if (width < NarrowWidth)
            PaintNarrowRow(screen, colour, y, window, start, width);
        else
            PaintWideRow(screen, colour, y, window, start, width);
    }
}

} // namespace garmentia
