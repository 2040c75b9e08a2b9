#pragma once
// The library's short sound effects. Each plays only when the sound level is above 0.
#include "library/LibraryState.h"
#include "platform/ScreenServices.h"

namespace garmentia {

// The warning sequence played with every message: a blip, then two high-low pairs.
void AlertSound(LibraryState& state, ScreenServices& services, float level);

// A low blip and a tone that rises with the pitch number. The number is made non-negative
// and capped at 55 in the caller's variable.
void PitchTone(LibraryState& state, ScreenServices& services, float level, int& pitch);

// `count` beeps, or clicks (whole repetitions: a count of 2.5 plays two). Nothing when the
// count is not above 0.
void BeepTimes(LibraryState& state, ScreenServices& services, float level, float count);
void ClickTimes(LibraryState& state, ScreenServices& services, float level, float count);

} // namespace garmentia
