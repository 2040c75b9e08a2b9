#pragma once
// Which item the player pointed at in an open compartment: told by the colour under the
// pointer, or drawn at random when the pointer is on the background.
#include "clothing/ClothingState.h"
#include "platform/ScreenServices.h"

namespace garmentia {

inline constexpr int NotDecided = 16;

// item: the item index of the attribute at (x, y) on the page drawn on (the pointer is off
// the screen while a command runs); decided 0 when the store slot of that index holds a
// drawing, else NotDecided. On the background (0) or an outline (9) up to ten random draws
// look for a filled slot, hats keeping to the half of the side FigureX names; failing that
// the item is 1 (5 for the B figure's hats) and decided 0.
void PickItem(ClothingState& state, ScreenServices& services, int x, int y, int& item,
              int& decided);

} // namespace garmentia
