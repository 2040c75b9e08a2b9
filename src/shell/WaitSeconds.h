#pragma once
// The clock wait of the drawing engine's pause.
#include "platform/ScreenServices.h"
#include "shell/GameState.h"

namespace garmentia {

// Waits until the clock has moved `seconds` away from its first reading, in whole
// ten-thousandths of a second; a clock passing midnight ends the wait.
void WaitSeconds(GameState& state, ScreenServices& services, double seconds);

} // namespace garmentia
