#include "drawing/BeepSweep.h"

#include <array>
#include <cmath>

#include "common/ErrorTrap.h"
#include "library/MusicToneSteps.h"

namespace garmentia {
namespace {

constexpr double SweepHighHz = 2200.0;
constexpr double SweepLowHz = 1000.0;

// Each tone lasts 50 / f ticks, so every step of the slide is about the same few periods.
void PlaySweepTone(DrawingState& state, ScreenServices& services, double frequencyHz) {
    Guard(state, services.Sound(std::nearbyint(frequencyHz), 50.0 / frequencyHz));
}

// Frequencies are computed from the start rather than summed, so a fractional step does
// not drift past the far end. A step that points away from the far end plays nothing.
void PlaySlide(DrawingState& state, ScreenServices& services, double fromHz, double toHz,
               double stepHz) {
    if (stepHz <= 0.0) return;
    const double direction = toHz < fromHz ? -1.0 : 1.0;
    for (double k = 0.0;; k += 1.0) {
        const double frequencyHz = fromHz + direction * k * stepHz;
        if ((toHz - frequencyHz) * direction < 0.0) break;
        PlaySweepTone(state, services, frequencyHz);
    }
}

} // namespace

void TripleBeep(DrawingState& state, ScreenServices& services, float level) {
    static constexpr std::array<ToneStep, 2> Beep{{{2000.0, 0.7}, {PauseHz, 1.4}}};
    if (level == 0.0f) return;
    for (int i = 0; i < 3; ++i)
        PlayToneSteps(state, services, Beep);
}

void SweepSound(DrawingState& state, ScreenServices& services, float level, float step) {
    if (step == 0.0f) step = 10.0f;
    if (level > 1.0f) {
        PlaySlide(state, services, SweepHighHz, SweepLowHz, step);
        Guard(state, services.Sound(3200.0, 0.1));
        PlaySlide(state, services, SweepLowHz, SweepHighHz, step);
    } else if (level == 1.0f) {
        TripleBeep(state, services, level);
    }
}

} // namespace garmentia
