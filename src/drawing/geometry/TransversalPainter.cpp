/*
 * Turns the collected stretches into pixels by sweeping the screen from top to bottom. Stretches
 * still pending become on and off switches, the switches are sorted by row, and each row's pixels
 * are cut from the bit set of transversals on at that row. Row brushes skip the sweep, since Add
 * has already marked their pixels. All calls to Add must come before Paint.
 */
#include "drawing/geometry/TransversalPainter.h"

#include <bit>
#include <utility>

namespace garmentia {

void StretchPainter::Paint(Display& screen, int colour) {
    if (shape_ == BrushShape::Row) {
        rows_->Paint(screen, colour);
        return;
    }
    for (std::size_t kind = 0; kind < pending_.size(); ++kind)
        for (std::size_t word = 0; word < TauWords; ++word)
            for (std::uint64_t held = holding_[kind][word]; held != 0; held &= held - 1) {
                const std::size_t index =
                    word * 64 + static_cast<std::size_t>(std::countr_zero(held));
                // Add switches on a pending stretch only when one that does not meet it takes its
                // place, so the last of each transversal and kind is still waiting here.
                SwitchOn(pending_[kind][index], index, kind);
            }
    // The whole transversals of each row parity.
    std::array<std::array<std::uint64_t, TauWords + 1>, 2> whole{};
    for (std::size_t parity = 0; parity < 2; ++parity)
        for (std::size_t word = 0; word < TauWords; ++word)
            whole[parity][word] = whole_[parity][word] | whole_[2][word];
    // The switches by row, counted into place.
    std::array<std::size_t, Display::Height + 1> firstOfRow{};
    for (const Switch& change : switches_)
        ++firstOfRow[static_cast<std::size_t>(change.Row)];
    // Turns counts into starting places: counts 2, 0, 3 become 0, 2, 2.
    for (std::size_t row = 0, total = 0; row < firstOfRow.size(); ++row)
        total += std::exchange(firstOfRow[row], total);
    std::vector<Switch> byRow(switches_.size());
    for (const Switch& change : switches_)
        byRow[firstOfRow[static_cast<std::size_t>(change.Row)]++] = change;
    // Column x of row y shows transversal x (Column), x + y (Rising) or x - y (Falling):
    // its bit lies `shift` bits on from bit x.
    const int lean = shape_ == BrushShape::Column ? 0 : shape_ == BrushShape::Rising ? 1 : -1;
    std::size_t next = 0;
    for (int y = 0; y <= LastScreenRow; ++y) {
        for (; next < byRow.size() && byRow[next].Row <= y; ++next)
            Apply(byRow[next]);
        // Never negative: for Falling, First is -LastScreenRow, so the shift runs from
        // LastScreenRow down to 0.
        const auto shift = static_cast<std::size_t>(lean * y - ways_.First);
        const std::array<std::uint64_t, TauWords + 1>& on = on_[static_cast<std::size_t>(y & 1)];
        const std::array<std::uint64_t, TauWords + 1>& always =
            whole[static_cast<std::size_t>(y & 1)];
        const std::size_t words = shift / 64, bits = shift % 64;
        RowBits columns{};
        std::uint64_t any = 0;
        for (std::size_t word = 0; word < columns.size(); ++word) {
            const std::size_t at = word + words;
            columns[word] = (on[at] | always[at]) >> bits;
            // Shifting a 64-bit word by 64 is undefined, hence the test.
            if (bits != 0) columns[word] |= (on[at + 1] | always[at + 1]) << (64 - bits);
            any |= columns[word];
        }
        if (any != 0) screen.SetRowPoints(y, columns, colour);
    }
}

} // namespace garmentia
