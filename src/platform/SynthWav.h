#pragma once
// 16-bit mono PCM WAV files of rendered samples.
#include <span>
#include <string>

namespace garmentia {

// Samples are in [-1, 1] (clipped beyond). Returns false when the file cannot be written.
bool WriteWavFile(const std::string& path, int sampleRate, std::span<const float> samples);

} // namespace garmentia
