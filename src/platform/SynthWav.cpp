/*
 * Encodes float samples as 16-bit values behind a 44-byte header whose sizes are known only at the
 * end. Open writes the header with zero sizes, Append adds samples, and Finish goes back to
 * overwrite the header and closes the file. The first failed write sets failed_, after which
 * Append refuses samples and Finish returns false.
 */
#include "platform/SynthWav.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace garmentia {
namespace {

// RIFF fields are little-endian whatever the machine.
void PutLittleEndian(std::vector<unsigned char>& bytes, std::uint32_t value, int byteCount) {
    for (int i = 0; i < byteCount; ++i)
        bytes.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xFFu));
}

void PutText(std::vector<unsigned char>& bytes, const char* text) {
    // Copies exactly four characters without the terminator, hence the trailing space in "fmt ".
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<unsigned char>(text[i]));
}

std::vector<unsigned char> WavHeader(int sampleRate, std::uint32_t dataBytes) {
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    std::vector<unsigned char> bytes;
    PutText(bytes, "RIFF");
    // The 44 header bytes less the 8 of the RIFF tag and this size field: 1000 data bytes give
    // 1036.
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

bool WriteAll(std::FILE* file, const std::vector<unsigned char>& bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

} // namespace

WavStream::~WavStream() {
    if (file_ != nullptr) std::fclose(file_);
}

bool WavStream::Open(const std::string& path, int sampleRate, std::uint64_t limitBytes) {
    // Refusing a second Open keeps the handle of the file already open from being lost.
    if (sampleRate <= 0 || file_ != nullptr) return false;
    file_ = std::fopen(path.c_str(), "wb");
    if (file_ == nullptr) return false;
    sampleRate_ = sampleRate;
    // Rounded down to whole samples, so a limit of 101 becomes 100.
    limitBytes_ = std::min(limitBytes, FormatLimitBytes) / 2 * 2;
    dataBytes_ = 0;
    failed_ = !WriteAll(file_, WavHeader(sampleRate, 0));
    return !failed_;
}

WavStream::Appended WavStream::Append(std::span<const float> samples) {
    if (file_ == nullptr || failed_) return Appended::Failed;
    // With a limit of 100 and 96 bytes written there is room for 2 samples: a batch of 5 writes 2
    // and returns Full. A batch that fits exactly still returns All.
    const std::uint64_t room = (limitBytes_ - dataBytes_) / 2;
    const std::size_t taken =
        static_cast<std::size_t>(std::min<std::uint64_t>(room, samples.size()));
    std::vector<unsigned char> bytes;
    bytes.reserve(taken * 2);
    for (const float sample : samples.first(taken)) {
        const float clipped = std::clamp(sample, -1.0f, 1.0f);
        // Full scale maps to 32767 either way, so -32768 is never produced; 0.5 becomes 16384. The
        // unsigned cast below keeps the two's complement bits.
        const auto value = static_cast<std::int16_t>(std::lround(clipped * 32767.0f));
        PutLittleEndian(bytes, static_cast<std::uint16_t>(value), 2);
    }
    if (!WriteAll(file_, bytes)) {
        failed_ = true;
        return Appended::Failed;
    }
    dataBytes_ += bytes.size();
    return taken < samples.size() ? Appended::Full : Appended::All;
}

bool WavStream::Finish() {
    if (file_ == nullptr) return false;
    bool written = !failed_ && std::fseek(file_, 0, SEEK_SET) == 0 &&
                   WriteAll(file_, WavHeader(sampleRate_, static_cast<std::uint32_t>(dataBytes_)));
    // fclose stands first so that the file is closed even after a failure. Its result counts
    // because buffered bytes may only be written at this point.
    written = std::fclose(file_) == 0 && written;
    file_ = nullptr;
    return written;
}

} // namespace garmentia
