#include "drawing/LineUnion.h"

#include <algorithm>
#include <cstdint>

#include "drawing/BandSpread.h"
#include "drawing/BrushFootprint.h"
#include "drawing/BrushSpread.h"
#include "drawing/LineBrush.h"
#include "drawing/WideCoordinates.h"

namespace garmentia {
namespace {

// Every q-th column from First to Last of a screen row.
struct Stretch {
    Wide Row, First, Last;
};

Wide FloorDiv(Wide a, Wide b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// Row lines lie along the rows: the copies of `base` moved by n = lowN, lowN + q, ... highN
// to the right are stretches of every q-th column, clipped to the screen.
void CollectStretches(const std::vector<Point>& base, Point move, Wide lowN, Wide highN, Wide q,
                      std::vector<Stretch>& out) {
    for (const Point p : base) {
        const Wide row = Wide{p.Y} + move.Y, column = Wide{p.X} + move.X;
        if (row < 0 || row > LastScreenRow) continue;
        Wide from = column + lowN, to = column + highN;
        if (from < 0) from += (-from + q - 1) / q * q;
        if (to > LastScreenColumn) to -= (to - LastScreenColumn + q - 1) / q * q;
        if (from <= to) out.push_back({row, from, to});
    }
}

// Stretches of one row and one residue that meet become one.
void MergeInto(std::vector<Stretch>& stretches, Wide q) {
    const auto key = [q](const Stretch& s) {
        return std::pair{s.Row, s.First - FloorDiv(s.First, q) * q};
    };
    std::sort(stretches.begin(), stretches.end(), [&](const Stretch& a, const Stretch& b) {
        return key(a) != key(b) ? key(a) < key(b) : a.First < b.First;
    });
    std::size_t kept = 0;
    for (const Stretch& s : stretches) {
        Stretch& last = stretches[kept == 0 ? 0 : kept - 1];
        if (kept > 0 && key(last) == key(s) && s.First <= last.Last + q)
            last.Last = std::max(last.Last, s.Last);
        else
            stretches[kept++] = s;
    }
    stretches.resize(kept);
}

// The screen as rows of bits, so that stretches of every second column, which interleave,
// are marked and painted a word at a time.
class ScreenBits {
  public:
    static constexpr int Words = static_cast<int>(RowBits{}.size());

    void SetEvery(int y, Wide first, Wide last, Wide q) {
        const std::uint64_t pattern = q == 1           ? ~std::uint64_t{0}
                                      : first % 2 == 0 ? 0x5555555555555555u
                                                       : 0xAAAAAAAAAAAAAAAAu;
        for (Wide word = first / 64; word <= last / 64; ++word) {
            const Wide from = std::max(first, word * 64) - word * 64;
            const Wide to = std::min(last, word * 64 + 63) - word * 64;
            const std::uint64_t range =
                (~std::uint64_t{0} >> (63 - to)) & (~std::uint64_t{0} << from);
            bits_[Index(y, static_cast<int>(word))] |= pattern & range;
        }
        top_ = std::min(top_, y);
        bottom_ = std::max(bottom_, y);
    }
    void Paint(Display& screen, int colour) const {
        for (int y = top_; y <= bottom_; ++y) {
            RowBits columns{};
            std::copy_n(bits_.begin() + static_cast<std::ptrdiff_t>(Index(y, 0)), Words,
                        columns.begin());
            screen.SetRowPoints(y, columns, colour);
        }
    }

  private:
    static std::size_t Index(int y, int word) { return static_cast<std::size_t>(y * Words + word); }

    std::vector<std::uint64_t> bits_ =
        std::vector<std::uint64_t>(static_cast<std::size_t>(Display::Height * Words), 0);
    int top_ = Display::Height, bottom_ = -1;
};

void PaintStretches(const std::vector<Stretch>& stretches, Wide q, Display& screen, int colour) {
    ScreenBits bits;
    for (const Stretch& s : stretches)
        bits.SetEvery(static_cast<int>(s.Row), s.First, s.Last, q);
    bits.Paint(screen, colour);
}

// The other shapes step down (or up) a row per line: the lines of one residue are the figure
// spread over a band of every q-th row, leaning as the brush does.
void PaintLinesAsBand(Display& screen, int colour, const std::vector<Point>& figure, Point base,
                      BrushOffset along, int steps, int q) {
    PixelRows pixels;
    for (const Point p : figure)
        pixels.Add({p.X + base.X, p.Y + base.Y});
    pixels.Finish();
    const int reach = along.J * steps * q;
    PaintBandSpread(screen, colour, pixels,
                    {std::min(0, reach), std::max(0, reach), 0, 0, along.I * along.J, q});
}

} // namespace

void PaintLineUnion(EngineState& pen, Display& screen, const LineFigure& figure) {
    const int startOffset = pen.StaggerOffset;
    const Wide count = BrushLineCount(pen.BrushSize);
    const BrushOffset origin = BrushLineOffset(pen.Shape, pen.BrushSize, 0);
    const BrushOffset next = BrushLineOffset(pen.Shape, pen.BrushSize, 1);
    const BrushOffset along{next.I - origin.I, next.J - origin.J};
    // Lines of one parity share a stagger offset; when all share one, one class does.
    int sameStagger = 0;
    const Wide q = UniformStagger(pen, sameStagger) ? 1 : 2;
    std::vector<Stretch> stretches;
    for (Wide residue = 0; residue < q && residue < count; ++residue) {
        const int stagger = StaggerOfLine(pen, startOffset, static_cast<int>(residue));
        const Point shift = StaggerMove(pen, stagger);
        const Wide highN = residue + (count - 1 - residue) / q * q;
        if (along.J == 0) {
            const Point move{origin.I + shift.X, origin.J + shift.Y};
            CollectStretches(figure(stagger), move, residue, highN, q, stretches);
            continue;
        }
        const int first = static_cast<int>(residue);
        const Point base{origin.I + shift.X + first * along.I,
                         origin.J + shift.Y + first * along.J};
        PaintLinesAsBand(screen, pen.Colour, figure(stagger), base, along,
                         static_cast<int>((highN - residue) / q), static_cast<int>(q));
    }
    MergeInto(stretches, q);
    PaintStretches(stretches, q, screen, pen.Colour);
    FinishStagger(pen, startOffset);
}

} // namespace garmentia
