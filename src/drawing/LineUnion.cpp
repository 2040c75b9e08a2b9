#include "drawing/LineUnion.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "drawing/BrushFootprint.h"
#include "drawing/LineBrush.h"

namespace garmentia {
namespace {

using Wide = std::int64_t;

// Screen points as (L, t): t moves by one for each line of the brush, L names the line of
// pixels along that direction. Column brushes move down (t = y, L = x); the others move
// right, and down or up by DirY (t = x, L = y - DirY * x).
struct Axis {
    bool Vertical = false;
    int DirY = 0;

    void Split(Wide x, Wide y, Wide& l, Wide& t) const {
        l = Vertical ? x : y - DirY * x;
        t = Vertical ? y : x;
    }
    Point Join(Wide l, Wide t) const {
        return Vertical ? Point{static_cast<int>(l), static_cast<int>(t)}
                        : Point{static_cast<int>(t), static_cast<int>(l + DirY * t)};
    }
    // The t of line L that fall on the screen; false when none does.
    bool OnScreen(Wide l, Wide& first, Wide& last) const {
        const Wide right = Display::Width - 1, bottom = Display::Height - 1;
        if (Vertical) {
            first = 0;
            last = bottom;
            return l >= 0 && l <= right;
        }
        first = 0;
        last = right;
        if (DirY == 0) return l >= 0 && l <= bottom;
        // y = l + DirY * t within 0..bottom
        const Wide a = DirY > 0 ? -l : l - bottom, b = DirY > 0 ? bottom - l : l;
        first = std::max(first, a);
        last = std::min(last, b);
        return first <= last;
    }
};

// Every q-th t from First to Last of line L.
struct Stretch {
    Wide L, First, Last;
};

Wide FloorDiv(Wide a, Wide b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// The copies of `base` moved by n = lowN, lowN + q, ... highN along the axis, clipped to the
// screen, with the stretches of one line and one residue merged where they meet.
void CollectStretches(const Axis& axis, const std::vector<Point>& base, Point move, Wide lowN,
                      Wide highN, Wide q, std::vector<Stretch>& out) {
    for (const Point p : base) {
        Wide l = 0, t = 0;
        axis.Split(Wide{p.X} + move.X, Wide{p.Y} + move.Y, l, t);
        Wide first = 0, last = 0;
        if (!axis.OnScreen(l, first, last)) continue;
        Wide from = t + lowN, to = t + highN;
        if (from < first) from += (first - from + q - 1) / q * q;
        if (to > last) to -= (to - last + q - 1) / q * q;
        if (from <= to) out.push_back({l, from, to});
    }
}

void MergeInto(std::vector<Stretch>& stretches, Wide q) {
    const auto key = [q](const Stretch& s) {
        return std::pair{s.L, s.First - FloorDiv(s.First, q) * q};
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

// The screen as rows of bits: small enough to stay in the cache while the stretches are
// marked in any order, and read back as runs a word at a time.
class ScreenBits {
  public:
    static constexpr int Words = (Display::Width + 63) / 64;

    void Set(Point at) {
        bits_[Index(at.Y, at.X / 64)] |= std::uint64_t{1} << (at.X % 64);
        top_ = std::min(top_, at.Y);
        bottom_ = std::max(bottom_, at.Y);
    }
    void PaintRuns(Display& screen, int colour) const {
        for (int y = top_; y <= bottom_; ++y)
            for (int x = Next(y, 0, true); x < Display::Width;) {
                const int end = Next(y, x, false);
                screen.FilledBox({x, y}, {end - 1, y}, colour);
                x = Next(y, end, true);
            }
    }

  private:
    static std::size_t Index(int y, int word) { return static_cast<std::size_t>(y * Words + word); }
    // The first x from `from` on whose bit is `set`, or the width.
    int Next(int y, int from, bool set) const {
        if (from >= Display::Width) return Display::Width;
        int word = from / 64;
        const auto read = [&](int w) { return set ? bits_[Index(y, w)] : ~bits_[Index(y, w)]; };
        std::uint64_t rest = read(word) & (~std::uint64_t{0} << (from % 64));
        while (rest == 0) {
            if (++word == Words) return Display::Width;
            rest = read(word);
        }
        return std::min(Display::Width, word * 64 + std::countr_zero(rest));
    }

    std::vector<std::uint64_t> bits_ =
        std::vector<std::uint64_t>(static_cast<std::size_t>(Display::Height * Words), 0);
    int top_ = Display::Height, bottom_ = -1;
};

void PaintStretches(const Axis& axis, const std::vector<Stretch>& stretches, Wide q,
                    Display& screen, int colour) {
    ScreenBits bits;
    for (const Stretch& s : stretches)
        for (Wide t = s.First; t <= s.Last; t += q)
            bits.Set(axis.Join(s.L, t));
    bits.PaintRuns(screen, colour);
}

} // namespace

void PaintLineUnion(DrawingState& pen, Display& screen, const LineFigure& figure) {
    const int startOffset = pen.StaggerOffset;
    const Wide count = BrushLineCount(pen.BrushSize);
    const BrushOffset origin = BrushLineOffset(pen.Shape, pen.BrushSize, 0);
    const BrushOffset next = BrushLineOffset(pen.Shape, pen.BrushSize, 1);
    const Axis axis{next.I == origin.I, next.J - origin.J};
    // Lines of one parity share a stagger offset; when all share one, one class does.
    int sameStagger = 0;
    const Wide q = UniformStagger(pen, sameStagger) ? 1 : 2;
    std::vector<Stretch> stretches;
    for (Wide residue = 0; residue < q && residue < count; ++residue) {
        const int stagger = StaggerOfLine(pen, startOffset, static_cast<int>(residue));
        const Point shift = StaggerMove(pen, stagger);
        const Point move{origin.I + shift.X, origin.J + shift.Y};
        const Wide highN = residue + (count - 1 - residue) / q * q;
        CollectStretches(axis, figure(stagger), move, residue, highN, q, stretches);
    }
    MergeInto(stretches, q);
    PaintStretches(axis, stretches, q, screen, pen.Colour);
    FinishStagger(pen, startOffset);
}

} // namespace garmentia
