#pragma once
// Small details that several kinds of garment share.
#include <string>

#include "DrawingBuilder.h"

namespace garmentia::wardrobe {

// `count` buttons (white with a dark rim) spaced evenly from `top` down to bottomY.
void DrawButtons(DrawingBuilder& builder, Pt top, int bottomY, int count);
// A handle or strap: a dark edge with the colour inside.
void DrawStrap(DrawingBuilder& builder, const Path& path, int colour);
// Name of garment `item` of a kind: its colour and what it is ("Red raincoat").
std::string ItemName(int item, const char* what);

} // namespace garmentia::wardrobe
