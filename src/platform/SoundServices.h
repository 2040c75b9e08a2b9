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

#include "platform/MusicLanguage.h"
#include "platform/ToneRecord.h"

namespace garmentia {

class SoundServices {
  public:
    static constexpr int QueueCapacityNotes = 32;
    static constexpr double TicksPerSecond = 18.2;
    static constexpr double LowestFrequencyHz = 37.0;
    static constexpr double LongestTicks = 65535.0;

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
    // Puts parsed steps on the timeline behind what is already there; returns the time a
    // caller must wait until.
    double ScheduleLocked(double now, std::vector<ToneRecord>& steps);
    double RoomInQueueLocked(double now) const;
    std::size_t FirstUnfinishedLocked(double now) const;

    mutable std::mutex mutex_;
    std::vector<ToneRecord> timeline_;
    // Background steps among timeline_[0..i), one entry per step plus the leading 0, so the
    // pending count is a subtraction.
    std::vector<int> backgroundBefore_{0};
    // Steps before this index are finished: the platform asks for the pending count at every
    // call, so the search resumes where the last one stopped.
    mutable std::size_t firstUnfinished_ = 0;
    std::size_t logStart_ = 0;
    MusicSettings music_;
    friend struct SoundServicesAccess;
};

} // namespace garmentia
