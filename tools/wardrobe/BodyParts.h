#pragma once
// Outlines of the bare body shared by the four figures of a side.
#include "Body.h"
#include "Painter.h"

namespace garmentia::wardrobe {

Path LeftLegOutline(const Body& body);
Path TorsoOutline(const Body& body);
Path LeftArmOutline(const Body& body);
Pt LeftArmMiddle(const Body& body);
// Paints legs, feet, torso, arms and paws in the fur colour.
void PaintBareBody(DrawingBuilder& builder, const Body& body, int fur);

} // namespace garmentia::wardrobe
