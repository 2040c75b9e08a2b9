#pragma once
// 16-bit mono PCM WAV files written as the samples come, so a run of any length needs no
// more memory than one batch of samples.
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

namespace garmentia {

class WavStream {
  public:
    // The most sample bytes a WAV file can describe: the RIFF size (data + 36) is 32 bits,
    // and a sample takes two bytes. At 44100 Hz that is about 13 h 31 min.
    static constexpr std::uint64_t FormatLimitBytes = (0xFFFFFFFFull - 36) / 2 * 2;

    enum class Appended { All, Full, Failed };

    WavStream() = default;
    ~WavStream();
    WavStream(const WavStream&) = delete;
    WavStream& operator=(const WavStream&) = delete;

    // Creates (or empties) the file and writes a header for no samples, so the file is a
    // valid WAV from the start. `limitBytes` (even) caps the samples it will take.
    bool Open(const std::string& path, int sampleRate, std::uint64_t limitBytes = FormatLimitBytes);
    // Samples are in [-1, 1] (clipped beyond). Full: the limit was reached and only what fit
    // was written; from then on every append is Full and writes nothing.
    Appended Append(std::span<const float> samples);
    // Puts the sizes into the header and closes; false when any write failed.
    bool Finish();
    std::uint64_t DataBytes() const { return dataBytes_; }

  private:
    std::FILE* file_ = nullptr;
    int sampleRate_ = 0;
    std::uint64_t limitBytes_ = 0;
    std::uint64_t dataBytes_ = 0;
    bool failed_ = false;
};

} // namespace garmentia
