#pragma once
// Turns timeline steps into samples: a band-limited square wave at a quarter of full scale,
// with short linear ramps at every edge of the sounding part so that starts, ends and
// articulation gaps do not click.
#include <cstddef>
#include <span>

#include "platform/ToneRecord.h"

namespace garmentia {

inline constexpr float SynthPeak = 0.25f;
inline constexpr double SynthRampSeconds = 0.0025;

// `steps` are in time order and do not overlap. Sample i is taken at
// fromSeconds + i / sampleRate; time outside every sounding part is silence.
void RenderSteps(std::span<const ToneRecord> steps, double fromSeconds, int sampleRate, float* out,
                 std::size_t count);

} // namespace garmentia
