#pragma once
// Sound effects are fixed runs of tones; each goes through the sound operation and the
// error trap in turn.
#include <span>

#include "library/LibraryState.h"
#include "platform/ScreenServices.h"

namespace garmentia {

// The tone of 32000 Hz the effects use as a silent pause.
inline constexpr double PauseHz = 32000.0;

struct ToneStep {
    double FrequencyHz = 0.0;
    double Ticks = 0.0;
};

void PlayToneSteps(LibraryState& state, ScreenServices& services, std::span<const ToneStep> steps);

} // namespace garmentia
