#pragma once
// The stretches that a line brush's copies cover along the screen's transversals (the lines
// along the brush), collected and painted row by row. Row lines lie along the rows, so their
// stretches are marked straight into rows of bits; the other shapes' transversals cross the
// rows, so a stretch becomes a transversal switched on at one row and off after another,
// counted per row parity (stretches of every second place hold rows of one parity).
// Stretches of one transversal that meet are joined first, and one covering a transversal's
// whole way across the screen is only marked.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "drawing/geometry/BrushShape.h"
#include "drawing/geometry/ScreenBits.h"
#include "drawing/geometry/WideCoordinates.h"
#include "platform/Display.h"

namespace garmentia {

// How a shape's transversals lie: the transversal of (x, y) is TauX * x + TauY * y, and
// along it a pixel's place is its x (Column: its y); the brush steps one place a line.
struct Transversals {
    int TauX, TauY;
    bool PlaceIsX;
    Wide First, Last; // the transversals that cross the screen
};

inline Transversals TransversalsOf(BrushShape shape) {
    switch (shape) {
    case BrushShape::Column:
        return {1, 0, false, 0, LastScreenColumn};
    case BrushShape::Row:
        return {0, 1, true, 0, LastScreenRow};
    case BrushShape::Rising: // along (1, -1)
        return {1, 1, true, 0, LastScreenColumn + LastScreenRow};
    default: // Falling, along (1, 1)
        return {1, -1, true, -LastScreenRow, LastScreenColumn};
    }
}

// The places of transversal tau that are on the screen.
inline WideRange ScreenPlaces(BrushShape shape, Wide tau) {
    switch (shape) {
    case BrushShape::Column:
        return {0, LastScreenRow};
    case BrushShape::Row:
        return {0, LastScreenColumn};
    case BrushShape::Rising: // y = tau - x
        return {std::max<Wide>(0, tau - LastScreenRow), std::min(LastScreenColumn, tau)};
    default: // Falling: y = x - tau
        return {std::max<Wide>(0, tau), std::min(LastScreenColumn, tau + LastScreenRow)};
    }
}

// Every second place from `first` (Step 2), or every place, cut to first..last.
struct Stretch {
    Wide Tau, First, Last, Step;
};

// A distance rounded up to a whole number of steps (1 or 2).
inline Wide WholeSteps(Wide distance, Wide step) {
    return step == 1 ? distance : (distance + 1) & ~Wide{1};
}

inline bool CutToPlaces(Stretch& stretch, WideRange places) {
    if (stretch.First < places.First)
        stretch.First += WholeSteps(places.First - stretch.First, stretch.Step);
    if (stretch.Last > places.Last)
        stretch.Last -= WholeSteps(stretch.Last - places.Last, stretch.Step);
    return stretch.First <= stretch.Last;
}

class StretchPainter {
  public:
    explicit StretchPainter(BrushShape shape) : shape_(shape), ways_(TransversalsOf(shape)) {
        if (shape == BrushShape::Row) rows_.emplace();
    }

    // Places first, first + step, ... last of transversal tau (passed apart, in registers).
    void Add(Wide tau, Wide first, Wide last, Wide step) {
        Stretch stretch{tau, first, last, step};
        const WideRange screen = ScreenPlaces(shape_, stretch.Tau);
        if (!CutToPlaces(stretch, screen)) return;
        if (shape_ == BrushShape::Row) {
            rows_->SetEvery(static_cast<int>(stretch.Tau), stretch.First, stretch.Last,
                            stretch.Step);
            return;
        }
        // The rows the stretch's ends lie on, top first.
        Wide top = stretch.First, bottom = stretch.Last; // Column: the place is the row
        if (shape_ == BrushShape::Rising)
            top = stretch.Tau - stretch.Last, bottom = stretch.Tau - stretch.First;
        else if (shape_ == BrushShape::Falling)
            top = stretch.First - stretch.Tau, bottom = stretch.Last - stretch.Tau;
        const auto index = static_cast<std::size_t>(stretch.Tau - ways_.First);
        const std::size_t kind = stretch.Step == 1 ? 2 : static_cast<std::size_t>(top & 1);
        // Long brushes mostly cover a transversal's whole stretch of screen: it is on in every
        // row (of its parity), off the screen or not, and is only marked.
        if (stretch.First - screen.First < stretch.Step &&
            screen.Last - stretch.Last < stretch.Step) {
            whole_[kind][index / 64] |= std::uint64_t{1} << (index % 64);
            return;
        }
        // Stretches of one transversal and one kind of rows that meet are joined first: the
        // figure's lines and the brush's sets of lines often cover the same transversal.
        Rows& rows = pending_[kind][index];
        std::uint64_t& held = holding_[kind][index / 64];
        const std::uint64_t bit = std::uint64_t{1} << (index % 64);
        const int gap = stretch.Step == 1 ? 1 : 2;
        if ((held & bit) != 0 && top <= rows.Bottom + gap && bottom >= rows.Top - gap) {
            rows.Top = std::min(rows.Top, static_cast<int>(top));
            rows.Bottom = std::max(rows.Bottom, static_cast<int>(bottom));
            return;
        }
        if ((held & bit) != 0) SwitchOn(rows, index, kind);
        held |= bit;
        rows = {static_cast<int>(top), static_cast<int>(bottom)};
    }

    // Paints the stretches in the colour.
    void Paint(Display& screen, int colour);

  private:
    static constexpr std::size_t TauWords = 16; // 989 transversals at most

    struct Switch {
        int Row;
        std::uint16_t Index;
        std::int8_t Change;
        std::uint8_t Parities;
    };
    // The rows Top..Bottom (every one, or every second for a kind of one parity).
    struct Rows {
        int Top, Bottom;
    };
    // Turns transversal `index` on over the rows, for the rows' kind: 0 and 1 the rows of
    // that parity, 2 all rows.
    void SwitchOn(const Rows& rows, std::size_t index, std::size_t kind) {
        const auto parities = static_cast<std::uint8_t>(kind == 2 ? 3 : 1 << kind);
        const auto at = static_cast<std::uint16_t>(index);
        switches_.push_back({rows.Top, at, 1, parities});
        if (rows.Bottom < static_cast<int>(LastScreenRow))
            switches_.push_back({rows.Bottom + 1, at, -1, parities});
    }
    void Apply(const Switch& change) {
        for (std::size_t parity = 0; parity < 2; ++parity) {
            if ((change.Parities >> parity & 1) == 0) continue;
            std::uint16_t& count = counts_[parity][change.Index];
            count = static_cast<std::uint16_t>(count + change.Change);
            std::uint64_t& word = on_[parity][change.Index / 64u];
            const std::uint64_t bit = std::uint64_t{1} << (change.Index % 64);
            word = count != 0 ? word | bit : word & ~bit;
        }
    }

    BrushShape shape_;
    Transversals ways_;
    std::optional<ScreenBits> rows_;                         // Row lines only
    std::array<std::array<Rows, TauWords * 64>, 3> pending_; // those holding_ marks
    std::array<std::array<std::uint64_t, TauWords>, 3> holding_{};
    std::array<std::array<std::uint64_t, TauWords>, 3> whole_{};
    std::vector<Switch> switches_;
    std::array<std::array<std::uint16_t, TauWords * 64>, 2> counts_{};
    std::array<std::array<std::uint64_t, TauWords + 1>, 2> on_{}; // a word to spare for shifts
};

} // namespace garmentia
