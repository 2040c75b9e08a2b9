#pragma once
// The game's 8x8 letters (code page 437), compiled from font/Font8x8.txt: eight rows a
// character, the leftmost pixel in the top bit.
#include <cstdint>

namespace garmentia {

extern const std::uint8_t Font8x8[256][8];

} // namespace garmentia
