#pragma once
#include "Body.h"

namespace garmentia::wardrobe {

// The lower rim of the left foot, `margin` pixels outside it, from its outer side round
// the sole to its inner side.
Path FootArc(const Body& body, int margin);

} // namespace garmentia::wardrobe
