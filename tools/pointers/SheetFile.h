#pragma once
// Lays the pictures out on the screen where the game will show them and takes the sheet
// back as one image block: the bit-image file is then that block behind its header.
#include <array>
#include <string>

#include "FigurePortraits.h"
#include "PointerShapes.h"

namespace garmentia::pointers {

// Paints both pointers and the eight portraits (FigureIcons order) at their screen places
// on a cleared page and returns the bytes of the pointer image file.
std::string ComposePointerFile(Display& screen, const std::array<Portrait, 8>& portraits);

} // namespace garmentia::pointers
