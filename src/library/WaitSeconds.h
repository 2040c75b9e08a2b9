#pragma once
// The clock wait of the drawing engine's pause: the library's Delay for a time given as a
// real, so the game has one busy wait and one rounding.
#include "library/FixedSeconds.h"
#include "library/LibraryState.h"
#include "library/Timing.h"
#include "platform/ScreenServices.h"

namespace garmentia {

// Waits until the clock has moved `seconds` (to the nearest ten-thousandth) away from its
// first reading; 0 returns at once, and a clock passing midnight ends the wait.
inline void WaitSeconds(LibraryState& /*state*/, ScreenServices& services, double seconds) {
    Delay(services, NearestFixedSeconds(seconds));
}

} // namespace garmentia
