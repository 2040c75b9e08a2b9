#pragma once
// The window's icon: the program's icon at one size, drawn from the game's drawings by the
// icons tool at build time (the build writes the definitions), 0xRRGGBB row by row.
#include <cstdint>

namespace garmentia {

extern const int WindowIconSize;
extern const std::uint32_t WindowIconRgb[];

} // namespace garmentia
