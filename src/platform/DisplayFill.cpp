// Flood fills. The area is found first, on the untouched page, as a list of horizontal
// spans; only then is it painted. Keeping the search apart from the painting lets a fill
// colour or tile contain the border colour, and a seed already in the fill colour still
// fills its whole area. The search keeps an explicit queue of spans, never recursing.
#include <cstring>
#include <vector>

#include "platform/Display.h"
#include "platform/Errors.h"

namespace garmentia {
namespace {

struct Span {
    int Y, Left, Right;
};

struct ClipBox {
    int Left, Top, Right, Bottom;
};

// Finds the 4-connected area of non-border pixels around a seed. A row's maximal run of
// non-border pixels is always taken whole, so a run is known by its first pixel; the
// visited mask holds one bit per possible run start.
class AreaSearch {
  public:
    AreaSearch(const std::uint8_t* page, ClipBox clip, std::uint8_t border)
        : page_(page), clip_(clip), border_(border),
          visited_((Display::Width * Display::Height + 63) / 64, 0), runStarts_(Display::Height) {}

    std::vector<Span> Run(int seedX, int seedY) {
        if (Row(seedY)[seedX] == border_) return {};
        TakeRunsBetween(seedY, seedX, seedX);
        for (std::size_t next = 0; next < spans_.size(); ++next) {
            const Span span = spans_[next];
            if (span.Y > clip_.Top) TakeRunsBetween(span.Y - 1, span.Left, span.Right);
            if (span.Y < clip_.Bottom) TakeRunsBetween(span.Y + 1, span.Left, span.Right);
        }
        return std::move(spans_);
    }

  private:
    const std::uint8_t* Row(int y) const { return page_ + y * Display::Width; }

    // Every run of row y that touches columns left..right joins the area.
    void TakeRunsBetween(int y, int left, int right) {
        const std::uint8_t* row = Row(y);
        int x = row[left] == border_ ? left : RunStart(y, left);
        while (x <= right) {
            if (row[x] == border_) {
                ++x;
                continue;
            }
            const int runEnd = RunEnd(row, x);
            TakeRun(y, x, runEnd);
            x = runEnd + 2; // runEnd + 1 is the border or outside the clip
        }
    }

    // The first column of the run holding (x, y). Most runs begin close by; but many narrow
    // spans can meet one long run, so past a short walk a row's run starts are found once
    // rather than walked back to on every meeting.
    int RunStart(int y, int x) {
        constexpr int ShortWalk = 32;
        const std::uint8_t* row = Row(y);
        for (int step = 0; step < ShortWalk; ++step, --x)
            if (x == clip_.Left || row[x - 1] == border_) return x;
        std::vector<std::int16_t>& starts = runStarts_[static_cast<std::size_t>(y)];
        if (starts.empty()) {
            starts.resize(Display::Width);
            for (int column = clip_.Left, start = column; column <= clip_.Right; ++column) {
                if (column > clip_.Left && row[column - 1] == border_) start = column;
                starts[static_cast<std::size_t>(column)] = static_cast<std::int16_t>(start);
            }
        }
        return starts[static_cast<std::size_t>(x)];
    }

    int RunEnd(const std::uint8_t* row, int x) const {
        const void* found =
            std::memchr(row + x, border_, static_cast<std::size_t>(clip_.Right - x + 1));
        return found ? static_cast<int>(static_cast<const std::uint8_t*>(found) - row) - 1
                     : clip_.Right;
    }

    void TakeRun(int y, int left, int right) {
        const std::size_t bit = static_cast<std::size_t>(y * Display::Width + left);
        std::uint64_t& word = visited_[bit / 64];
        const std::uint64_t mask = std::uint64_t{1} << (bit % 64);
        if (word & mask) return;
        word |= mask;
        spans_.push_back({y, left, right});
    }

    const std::uint8_t* page_;
    ClipBox clip_;
    std::uint8_t border_;
    std::vector<std::uint64_t> visited_;
    std::vector<std::vector<std::int16_t>> runStarts_; // by row, filled when first needed
    std::vector<Span> spans_;
};

bool IsAttribute(int attribute) {
    return attribute >= 0 && attribute <= 15;
}

// The tile as whole screen rows: row r holds the pattern of tile row r for x = 0..639.
std::vector<std::uint8_t> ExpandTile(std::string_view tile) {
    const std::size_t rows = (tile.size() + 3) / 4;
    std::vector<std::uint8_t> expanded(rows * Display::Width);
    for (std::size_t row = 0; row < rows; ++row)
        for (int x = 0; x < Display::Width; ++x) {
            int attribute = 0;
            for (std::size_t plane = 0; plane < 4 && row * 4 + plane < tile.size(); ++plane) {
                const auto bits = static_cast<unsigned char>(tile[row * 4 + plane]);
                attribute |= ((bits >> (7 - x % 8)) & 1) << plane;
            }
            expanded[row * Display::Width + static_cast<std::size_t>(x)] =
                static_cast<std::uint8_t>(attribute);
        }
    return expanded;
}

} // namespace

int Display::Fill(Point seed, int fillAttribute, int borderAttribute) {
    if (!IsAttribute(fillAttribute)) return IllegalFunctionCall;
    return FillArea(seed, std::string_view(), borderAttribute, fillAttribute);
}

int Display::TileFill(Point seed, std::string_view tile, int borderAttribute) {
    if (tile.empty() || tile.size() > 64) return IllegalFunctionCall;
    return FillArea(seed, tile, borderAttribute, -1);
}

int Display::FillArea(Point seed, std::string_view tile, int borderAttribute, int solidAttribute) {
    if (!IsAttribute(borderAttribute)) return IllegalFunctionCall;
    const int x = seed.X + clipOriginX_, y = seed.Y + clipOriginY_;
    if (x < clipLeft_ || x > clipRight_ || y < clipTop_ || y > clipBottom_) return NoError;
    const std::vector<Span> spans =
        AreaSearch(ActivePixels(), {clipLeft_, clipTop_, clipRight_, clipBottom_},
                   static_cast<std::uint8_t>(borderAttribute))
            .Run(x, y);
    const std::vector<std::uint8_t> pattern = ExpandTile(tile);
    const std::size_t tileRows = pattern.size() / Width;
    for (const Span& span : spans) {
        std::uint8_t* target = ActivePixels() + span.Y * Width + span.Left;
        const auto length = static_cast<std::size_t>(span.Right - span.Left + 1);
        if (solidAttribute >= 0)
            std::memset(target, solidAttribute, length);
        else
            std::memcpy(target,
                        &pattern[static_cast<std::size_t>(span.Y) % tileRows * Width +
                                 static_cast<std::size_t>(span.Left)],
                        length);
    }
    MarkChanged();
    return NoError;
}

} // namespace garmentia
