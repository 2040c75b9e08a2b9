#pragma once
// Tones and the music language on one timeline. Scheduling is passive: callers pass the
// current time (monotonic seconds of the backend) and are told until when a foreground
// call must wait. The same timeline is rendered into samples for the SDL audio device and
// for WAV files, so what is heard is what the log says.
//
// Memory stays bounded however long the game runs: steps that have played are dropped once
// no reader needs them. The audio device reads a little behind the game's clock (never more
// than KeptPlayedSeconds), a WAV file is written as the run goes, and the log keeps the
// latest LogCapacitySteps steps.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/MusicLanguage.h"
#include "platform/SynthWav.h"
#include "platform/ToneRecord.h"

namespace garmentia {

class SoundServices {
  public:
    // The music event's threshold: 1 to this many notes left.
    static constexpr int MusicEventThresholdLimitNotes = 32;
    // Background notes never make their caller wait, however many are queued; beyond this
    // many waiting (minutes of music) a further string is dropped, so a game that queues
    // faster than it plays cannot grow the queue without end.
    static constexpr int BacklogLimitNotes = 4096;
    static constexpr double TicksPerSecond = 18.2;
    static constexpr double LowestFrequencyHz = 37.0;
    static constexpr double LongestTicks = 65535.0;
    // Steps that ended this long before the latest scheduling call are not rendered again.
    static constexpr double KeptPlayedSeconds = 2.0;
    static constexpr std::size_t LogCapacitySteps = 16384;

    // A square-wave tone; ticks may be fractional. Returns an error number for a
    // frequency or duration the platform cannot take. waitUntil is set to the time the
    // caller must wait until: a foreground tone's end, or `now` for the background.
    int Sound(double now, double frequencyHz, double ticks, double& waitUntil);
    // A music string: MB MF MN ML MS, T n, L n, N n (and the usual note letters are not
    // part of the game's language: anything else is an error and plays nothing).
    int Music(double now, std::string_view commands, double& waitUntil);
    // Background notes (and tones) not yet finished at `now`.
    int NotesPending(double now) const;
    bool BackgroundMode() const;

    // The steps scheduled since the last ClearLog, at most the latest LogCapacitySteps of
    // them, in order (the headless log).
    std::vector<ToneRecord> Log() const;
    void ClearLog();
    // Mono float samples of the timeline from `fromSeconds`, at `sampleRate`. Thread-safe;
    // short ramps at every edge keep tones from clicking. Times more than KeptPlayedSeconds
    // before the latest scheduling call may have been dropped and render as silence.
    void Render(double fromSeconds, int sampleRate, float* out, std::size_t count) const;
    double EndOfTimeline() const;

    // From here on, everything the timeline sounds goes into a 16-bit mono WAV file, written
    // up to the caller's time at every scheduling call. When the file reaches `limitBytes`
    // (the format's limit unless a test asks for less) it keeps what it holds, `notice`
    // gets one line, and the run goes on without writing more. False when the file cannot
    // be created.
    bool StartWav(const std::string& path, int sampleRate,
                  std::function<void(const std::string&)> notice,
                  std::uint64_t limitBytes = WavStream::FormatLimitBytes);
    // Writes the rest up to the later of the timeline's end and `untilSeconds` and completes
    // the file; false when any write failed (a full disk, a vanished folder).
    bool FinishWav(double untilSeconds);

  private:
    // Puts parsed steps on the timeline behind what is already there; returns the time a
    // caller must wait until.
    double ScheduleLocked(double now, std::vector<ToneRecord>& steps);
    int NotesPendingLocked(double now) const;
    std::size_t FirstUnfinishedLocked(double now) const;
    // Writes the WAV file's samples up to `seconds` (ceil: up to and past it).
    void StreamWavUntil(double seconds, bool roundUp);
    // Drops played steps that no reader needs any more.
    void DropPlayedLocked(double now);

    mutable std::mutex mutex_;
    std::vector<ToneRecord> timeline_;
    // Background steps among timeline_[0..i), one entry per step plus the leading one, so
    // the pending count is a subtraction.
    std::vector<std::int64_t> backgroundBefore_{0};
    // Steps before this index are finished: the platform asks for the pending count at every
    // call, so the search resumes where the last one stopped.
    mutable std::size_t firstUnfinished_ = 0;
    // Steps ever dropped from the front of timeline_; the log's start counts from the first
    // step ever scheduled.
    std::uint64_t droppedSteps_ = 0;
    std::uint64_t logStart_ = 0;
    MusicSettings music_;

    // The WAV file, touched only by the game's thread.
    std::unique_ptr<WavStream> wav_;
    int wavRate_ = 0;
    std::int64_t wavSamples_ = 0;
    bool wavFull_ = false;
    std::string wavPath_;
    std::function<void(const std::string&)> wavNotice_;
    friend struct SoundServicesAccess;
};

} // namespace garmentia
