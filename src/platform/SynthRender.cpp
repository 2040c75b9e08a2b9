/*
 * Renders a stretch of the timeline by walking samples and steps forward together. Each sample is
 * computed from its own time within its step, with no oscillator state kept between calls, so
 * consecutive batches join without a jump.
 */
#include "platform/SynthRender.h"

#include <algorithm>
#include <cmath>

namespace garmentia {
namespace {

// The polynomial correction that rounds off a step of the naive square wave over the
// sample on either side of it, which removes most of the aliasing of the hard edge.
double EdgeCorrection(double phase, double phasePerSample) {
    // Just after the edge: at phase 0 the correction is -1, which brings the naive +1 to 0, and
    // half a sample later it is -0.25.
    if (phase < phasePerSample) {
        const double x = phase / phasePerSample;
        return x + x - x * x - 1.0;
    }
    if (phase > 1.0 - phasePerSample) {
        const double x = (phase - 1.0) / phasePerSample;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

double BandLimitedSquare(double phase, double phasePerSample) {
    // The falling edge at phase 0.5 is shifted to 0 so the same correction serves it, subtracted
    // because the step goes down.
    double half = phase + 0.5;
    if (half >= 1.0) half -= 1.0;
    const double naive = phase < 0.5 ? 1.0 : -1.0;
    return naive + EdgeCorrection(phase, phasePerSample) - EdgeCorrection(half, phasePerSample);
}

float SampleOf(const ToneRecord& step, double seconds, double sampleRate) {
    const double into = seconds - step.StartSeconds;
    if (!step.Audible() || into < 0.0 || into >= step.SoundingSeconds) return 0.0f;
    const double phasePerSample = step.FrequencyHz / sampleRate;
    if (phasePerSample >= 0.5) return 0.0f; // above what this rate can carry
    // Halving lets a short tone still reach its peak: 4 ms of sound gets 2 ms ramps. The range
    // test above has already returned for a sounding time of zero, so the ramp is never a zero
    // divisor.
    const double ramp = std::min(SynthRampSeconds, step.SoundingSeconds / 2.0);
    const double envelope = std::min(1.0, std::min(into, step.SoundingSeconds - into) / ramp);
    double phase = step.FrequencyHz * into;
    phase -= std::floor(phase);
    return static_cast<float>(SynthPeak * envelope * BandLimitedSquare(phase, phasePerSample));
}

} // namespace

void RenderSteps(std::span<const ToneRecord> steps, double fromSeconds, int sampleRate, float* out,
                 std::size_t count) {
    const double rate = static_cast<double>(sampleRate);
    // The binary search needs end times in ascending order; after it, the loop only moves forward.
    auto step = std::partition_point(steps.begin(), steps.end(), [&](const ToneRecord& s) {
        return s.EndSeconds() <= fromSeconds;
    });
    for (std::size_t i = 0; i < count; ++i) {
        const double seconds = fromSeconds + static_cast<double>(i) / rate;
        while (step != steps.end() && step->EndSeconds() <= seconds)
            ++step;
        out[i] = step == steps.end() ? 0.0f : SampleOf(*step, seconds, rate);
    }
}

} // namespace garmentia
