#pragma once
// The ten items an open compartment shows: garments on hangers, ovals for purses and hats,
// rolled hose and socks, shoe boxes. Each item is painted in its own colour, and that colour
// is how a later "G" tells which item the player pointed at.
#include <array>

#include "closet/ClosetState.h"
#include "clothing/ItemColours.h"
#include "platform/ScreenServices.h"

namespace garmentia {

inline constexpr int ItemOutlineAttribute = 9;
inline constexpr int RolledRimAttribute = 8;
inline constexpr int HookAttribute = 7;

// Replaces colour with its successor in ItemColours (13 wraps to 10); a colour outside
// the cycle becomes 10.
void NextItemColour(int& colour);

// Ten garments on hangers, boxes 8 x 28 pixels from x0 in steps of 9, their hooks just
// below the label on text row `row`. Leaves the engine's colour at 10.
void DrawHangingItems(ClosetState& state, ScreenServices& services, int row, int firstX);

// Draws the items of compartment 1-14 into its cleared interior, in the engine's current
// colour stepping from 10; afterwards the colour is 10 again.
void DrawCompartmentItems(ClosetState& state, ScreenServices& services, int compartment);

} // namespace garmentia
