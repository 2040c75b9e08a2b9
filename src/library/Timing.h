#pragma once
// Busy waits on the clock of seconds since midnight. Both yield between readings. A clock
// that passes midnight makes the difference large, so a wait running over midnight ends
// there rather than a day later.
#include "library/FixedSeconds.h"
#include "library/LibraryState.h"
#include "platform/ScreenServices.h"

namespace garmentia {

// Returns once the clock has moved by at least `duration` (at once for 0).
void Delay(ScreenServices& services, FixedSeconds duration);

// Returns once `interval` has passed since the previous PaceWait returned, so a screen
// stays up at least that long however quickly its work was done. A positive counter first
// prints the interval as "[##.###]"; the counter then counts the polls down (to -999).
void PaceWait(LibraryState& state, ScreenServices& services, int lineWidth, FixedSeconds interval,
              int& counter);

} // namespace garmentia
