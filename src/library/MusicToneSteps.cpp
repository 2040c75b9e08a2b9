#include "library/MusicToneSteps.h"

#include "shell/ErrorTrap.h"

namespace garmentia {

void PlayToneSteps(GameState& state, ScreenServices& services, std::span<const ToneStep> steps) {
    for (const ToneStep& step : steps)
        Guard(state, services.Sound(step.FrequencyHz, step.Ticks));
}

} // namespace garmentia
