#pragma once
// Bits kept 64 to a word, bit k of the array in bit k % 64 of word k / 64.
#include <cstddef>
#include <cstdint>

namespace garmentia {

// The 64 bits from bit `from` on, bit 0 of the result for bit `from`; bits before the first
// word or past the last read as 0.
inline std::uint64_t BitsFrom(const std::uint64_t* words, std::size_t count, std::int64_t from) {
    const auto word = [&](std::int64_t index) {
        return index < 0 || index >= static_cast<std::int64_t>(count)
                   ? std::uint64_t{0}
                   : words[static_cast<std::size_t>(index)];
    };
    const std::int64_t index = from >= 0 ? from / 64 : -((-from + 63) / 64);
    const int offset = static_cast<int>(from - index * 64);
    std::uint64_t bits = word(index) >> offset;
    if (offset > 0) bits |= word(index + 1) << (64 - offset);
    return bits;
}

} // namespace garmentia
