#pragma once
// The screen as rows of bits, so that stretches of every second column, which interleave,
// are marked and painted a word at a time.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "drawing/geometry/WideCoordinates.h"
#include "platform/Display.h"

namespace garmentia {

class ScreenBits {
  public:
    static constexpr int Words = static_cast<int>(RowBits{}.size());

    // Columns first, first + step, ... up to last (0 <= first, last <= the last column) of
    // row y; step 1 or 2.
    void SetEvery(int y, Wide first, Wide last, Wide step) {
        const std::uint64_t pattern = step == 1        ? ~std::uint64_t{0}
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

} // namespace garmentia
