#pragma once
// The rattle of a door or drawer: short random low tones with pauses.
#include "closet/ClosetState.h"
#include "platform/ScreenServices.h"

namespace garmentia {

// Plays the rattle 2 x count times (whole repetitions); nothing when the level or the
// count is not above 0.
void DoorSound(ClosetState& state, ScreenServices& services, float level, float count);

} // namespace garmentia
