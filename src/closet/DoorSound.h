#pragma once
// The rattle of a door or drawer: short random low tones with pauses.
#include "closet/ClosetState.h"
#include "platform/ScreenServices.h"

namespace garmentia {

// Plays the rattle `rattles` times; nothing when the level is not above 0.
void DoorSound(ClosetState& state, ScreenServices& services, float level, int rattles);

} // namespace garmentia
