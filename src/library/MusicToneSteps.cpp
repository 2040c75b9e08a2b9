/*
 * Plays the steps in order, handing each result to the error trap before the next tone.
 */
#include "library/MusicToneSteps.h"

#include "common/ErrorTrap.h"

namespace garmentia {

void PlayToneSteps(LibraryState& state, ScreenServices& services, std::span<const ToneStep> steps) {
    for (const ToneStep& step : steps)
        Guard(state, services.Sound(step.FrequencyHz, step.Ticks));
}

} // namespace garmentia
