#pragma once
// Two short effects of the artist mode: three high beeps, and a tone that slides down and
// up again.
#include "drawing/DrawingState.h"
#include "platform/ScreenServices.h"

namespace garmentia {

// Beeps at any level other than 0, negative ones included.
void TripleBeep(DrawingState& state, ScreenServices& services, float level);

// The slide moves `step` hertz at a time, 10 for a step of 0. Above level 1 the slide plays;
// at exactly 1 the triple beep does instead; any other level is silent.
void SweepSound(DrawingState& state, ScreenServices& services, float level, float step);

} // namespace garmentia
