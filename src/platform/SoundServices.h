#pragma once
// Tones and the music language on one timeline. Scheduling is passive: callers pass the
// current time (monotonic seconds of the backend) and are told until when a foreground
// call must wait. The same timeline is rendered into samples for the SDL audio device and
// for WAV files, so what is heard is what the log says.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace garmentia {

// One sounded (or silent) step of the timeline, as the log records it.
struct ToneRecord {
    double StartSeconds = 0.0;    // monotonic backend time
    double FrequencyHz = 0.0;     // 0 for a rest; 32000 and above are silent pauses
    double LengthSeconds = 0.0;   // the time the step occupies
    double SoundingSeconds = 0.0; // the part of it that sounds (articulation)
    bool FromMusic = false;       // a note of a music string, not a plain tone
    int NoteNumber = 0;           // music notes: 0 rest, 37 middle C
    bool Background = false;
};

class SoundServices {
public:
    static constexpr int QueueCapacityNotes = 32;
    static constexpr double TicksPerSecond = 18.2;

    // A square-wave tone; ticks may be fractional. Returns an error number for a
    // frequency or duration the platform cannot take. waitUntil is set to the time the
    // caller must wait until (foreground: the tone's end; background: room in the queue).
    int Sound(double now, double frequencyHz, double ticks, double& waitUntil);
    // A music string: MB MF MN ML MS, T n, L n, N n (and the usual note letters are not
    // part of the game's language: anything else is an error and plays nothing).
    int Music(double now, std::string_view commands, double& waitUntil);
    // Background notes (and tones) not yet finished at `now`.
    int NotesPending(double now) const;
    bool BackgroundMode() const;

    // Every step scheduled so far, in order (the headless log).
    std::vector<ToneRecord> Log() const;
    void ClearLog();
    // Mono float samples of the timeline from `fromSeconds`, at `sampleRate`. Thread-safe;
    // short ramps at every edge keep tones from clicking.
    void Render(double fromSeconds, int sampleRate, float* out, std::size_t count) const;
    // The whole timeline from time 0 to its last step (or `untilSeconds` if later) as a
    // 16-bit mono WAV file. Returns false when the file cannot be written.
    bool WriteWav(const std::string& path, int sampleRate, double untilSeconds) const;
    double EndOfTimeline() const;

private:
    mutable std::mutex mutex_;
    std::vector<ToneRecord> timeline_;
    bool background_ = false;
    int tempo_ = 120;
    int noteLength_ = 4;
    double articulation_ = 7.0 / 8.0;
    friend struct SoundServicesAccess;
};

} // namespace garmentia
