#pragma once
// Which item the player pointed at in an open compartment: told by the colour under the
// pointer, or drawn at random when the pointer is on the background.
#include "clothing/ClothingState.h"
#include "platform/ScreenServices.h"

namespace garmentia {

inline constexpr int NotDecided = 16;

struct ItemPick {
    int Item = 0;
    int Decided = NotDecided; // 0 once the item is settled
};

// The item index of the attribute at (x, y) on the page drawn on (the pointer is off the
// screen while a command runs), decided when the store slot of that index holds a drawing.
// On the background (0) or an outline (9) up to ten random draws look for a filled slot,
// hats keeping to the half of the side FigureX names; failing that the item is 1 (5 for the
// B figure's hats), decided.
ItemPick PickItem(ClothingState& state, ScreenServices& services, int x, int y);

} // namespace garmentia
