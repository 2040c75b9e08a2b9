#pragma once
// The two pointers, drawn as text: one character per pixel, rows top to bottom. The top-left
// character is the hot spot. Both are edged in attribute 15, which XOR turns into a
// different attribute on every background.
#include <array>
#include <string_view>

#include "input/PointerImages.h"

namespace garmentia::pointers {

using PointerPicture = std::array<std::string_view, PointerHeight>;

// '#' edge (15), 'o' body of the arrow (8), 'g' graphite (8), 'w' bare wood (6),
// 'y' painted wood (4), 'b' metal band (7), 'e' eraser (12), '.' clear (0).
int PointerAttribute(char pixel);

extern const PointerPicture GamePointer;
extern const PointerPicture ArtistPointer;

} // namespace garmentia::pointers
