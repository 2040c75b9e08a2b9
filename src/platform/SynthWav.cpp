#include "platform/SynthWav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace garmentia {
namespace {

// RIFF fields are little-endian whatever the machine.
void PutLittleEndian(std::vector<char>& bytes, std::uint32_t value, int byteCount) {
    for (int i = 0; i < byteCount; ++i)
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

void PutText(std::vector<char>& bytes, const char* text) {
    for (int i = 0; i < 4; ++i)
        bytes.push_back(text[i]);
}

std::vector<char> WavHeader(int sampleRate, std::uint32_t dataBytes) {
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    std::vector<char> bytes;
    PutText(bytes, "RIFF");
    PutLittleEndian(bytes, 36 + dataBytes, 4);
    PutText(bytes, "WAVE");
    PutText(bytes, "fmt ");
    PutLittleEndian(bytes, 16, 4); // format chunk size
    PutLittleEndian(bytes, 1, 2);  // PCM
    PutLittleEndian(bytes, 1, 2);  // mono
    PutLittleEndian(bytes, rate, 4);
    PutLittleEndian(bytes, rate * 2, 4); // bytes per second
    PutLittleEndian(bytes, 2, 2);        // bytes per frame
    PutLittleEndian(bytes, 16, 2);       // bits per sample
    PutText(bytes, "data");
    PutLittleEndian(bytes, dataBytes, 4);
    return bytes;
}

} // namespace

bool WriteWavFile(const std::string& path, int sampleRate, std::span<const float> samples) {
    if (sampleRate <= 0) return false;
    std::vector<char> bytes = WavHeader(sampleRate, static_cast<std::uint32_t>(samples.size() * 2));
    bytes.reserve(bytes.size() + samples.size() * 2);
    for (float sample : samples) {
        const float clipped = std::clamp(sample, -1.0f, 1.0f);
        const auto value = static_cast<std::int16_t>(std::lround(clipped * 32767.0f));
        PutLittleEndian(bytes, static_cast<std::uint16_t>(value), 2);
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

} // namespace garmentia
