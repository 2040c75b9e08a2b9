/*
 * Puts tones and parsed music steps end to end on one timeline and serves it to the pending count,
 * the log, the sample renderer and the WAV file. A call that schedules streams the WAV file up to
 * `now`, then takes the mutex, drops old steps and appends new ones. Streaming has to come before
 * the lock, because it calls Render, which takes the same non-recursive mutex. Log positions are
 * absolute step numbers; droppedSteps_ converts them to indexes into timeline_.
 */
#include "platform/SoundServices.h"

#include <algorithm>
#include <cmath>

#include "platform/Errors.h"
#include "platform/SynthRender.h"

namespace garmentia {
namespace {

double EndOf(const std::vector<ToneRecord>& timeline) {
    return timeline.empty() ? 0.0 : timeline.back().EndSeconds();
}

// Samples rendered and written at a time: the lock is held for one batch only, so the
// audio device is never kept waiting by a long silence being written.
constexpr std::int64_t WavBatchSamples = 16384;

// Steps dropped once at least this many are droppable (or half the timeline), so the
// front of the vector is moved rarely.
constexpr std::size_t DropBatchSteps = 1024;

bool PlayableTone(double frequencyHz, double ticks) {
    // Written so that NaN fails every comparison and is refused.
    const bool frequencyOk =
        std::isfinite(frequencyHz) && frequencyHz >= SoundServices::LowestFrequencyHz;
    const bool ticksOk = ticks >= 0.0 && ticks <= SoundServices::LongestTicks;
    return frequencyOk && ticksOk;
}

} // namespace

int SoundServices::Sound(double now, double frequencyHz, double ticks, double& waitUntil) {
    waitUntil = now;
    if (!PlayableTone(frequencyHz, ticks)) return IllegalFunctionCall;
    // A zero duration is valid but leaves no step, so the caller has nothing to wait for.
    if (ticks == 0.0) return NoError;
    ToneRecord tone;
    tone.FrequencyHz = frequencyHz;
    tone.LengthSeconds = ticks / TicksPerSecond;
    tone.SoundingSeconds = tone.LengthSeconds;
    StreamWavUntil(now, false);
    std::lock_guard lock(mutex_);
    DropPlayedLocked(now);
    // music_ is shared with Music, so a plain tone gets the same background flag; it is read under
    // the lock.
    tone.Background = music_.Background;
    std::vector<ToneRecord> steps{tone};
    waitUntil = ScheduleLocked(now, steps);
    return NoError;
}

int SoundServices::Music(double now, std::string_view commands, double& waitUntil) {
    waitUntil = now;
    StreamWavUntil(now, false);
    std::lock_guard lock(mutex_);
    DropPlayedLocked(now);
    std::vector<ToneRecord> steps;
    const int err = ParseMusic(commands, music_, steps);
    // The parsed steps are discarded here, so no part of a faulty string sounds, and waitUntil is
    // still `now`.
    if (err != NoError) return err;
    waitUntil = ScheduleLocked(now, steps);
    return NoError;
}

double SoundServices::ScheduleLocked(double now, std::vector<ToneRecord>& steps) {
    const bool background = std::any_of(steps.begin(), steps.end(),
                                        [](const ToneRecord& step) { return step.Background; });
    // One background step is enough to put the whole batch under the limit. The test comes before
    // the append, so a batch may pass it: 4095 pending plus 10 new notes gives 4105.
    if (background && NotesPendingLocked(now) >= BacklogLimitNotes) return now;
    // With `now` at 5.0 and the timeline ending at 7.0, a one-second foreground step starts at 7.0
    // and its caller waits until 8.0. After an idle gap the step starts at `now`, not in the past.
    double start = std::max(now, EndOf(timeline_));
    double foregroundEnd = now;
    for (ToneRecord& step : steps) {
        step.StartSeconds = start;
        start = step.EndSeconds();
        // Background steps behind the last foreground one do not lengthen the wait, but queued
        // steps ahead of it do.
        if (!step.Background) foregroundEnd = start;
        timeline_.push_back(step);
        backgroundBefore_.push_back(backgroundBefore_.back() + (step.Background ? 1 : 0));
    }
    return foregroundEnd;
}

std::size_t SoundServices::FirstUnfinishedLocked(double now) const {
    // The index moves both ways, since a reader may pass an earlier time than the one before. This
    // relies on end times never decreasing along the timeline, and on the caller holding the
    // mutex, as even const readers change the index.
    std::size_t& i = firstUnfinished_;
    while (i > 0 && timeline_[i - 1].EndSeconds() > now)
        --i;
    while (i < timeline_.size() && timeline_[i].EndSeconds() <= now)
        ++i;
    return i;
}

int SoundServices::NotesPending(double now) const {
    std::lock_guard lock(mutex_);
    return NotesPendingLocked(now);
}

int SoundServices::NotesPendingLocked(double now) const {
    // Background, foreground, background steps give the sums 0, 1, 1, 2; with the first step
    // finished, 2 - 1 = 1 is pending.
    return static_cast<int>(backgroundBefore_.back() -
                            backgroundBefore_[FirstUnfinishedLocked(now)]);
}

bool SoundServices::BackgroundMode() const {
    std::lock_guard lock(mutex_);
    return music_.Background;
}

void SoundServices::DropPlayedLocked(double now) {
    const std::uint64_t total = droppedSteps_ + timeline_.size();
    // Absolute number of the first step the log still needs: with 20000 steps ever scheduled and
    // no clearing, 3616. The comparison keeps the unsigned subtraction from wrapping while there
    // are fewer steps than the capacity.
    const std::uint64_t logKeeps =
        std::max(logStart_, total > LogCapacitySteps ? total - LogCapacitySteps : 0);
    // The WAV file is written up to `now` before any step is dropped.
    const double horizon = now - KeptPlayedSeconds;
    std::size_t count = 0;
    while (count < timeline_.size() && droppedSteps_ + count < logKeeps &&
           timeline_[count].EndSeconds() <= horizon)
        ++count;
    // Ten droppable steps out of 15 go at once; ten out of 100 wait for more.
    if (count == 0 || (count < DropBatchSteps && 2 * count < timeline_.size())) return;
    const auto cut = static_cast<std::ptrdiff_t>(count);
    timeline_.erase(timeline_.begin(), timeline_.begin() + cut);
    // The sums are not rebased: only differences between entries are used, so the common offset
    // cancels. The extra entry means the vector never becomes empty.
    backgroundBefore_.erase(backgroundBefore_.begin(), backgroundBefore_.begin() + cut);
    // The min stops the unsigned index from wrapping when the cut reaches beyond it.
    firstUnfinished_ -= std::min(firstUnfinished_, count);
    droppedSteps_ += count;
}

std::vector<ToneRecord> SoundServices::Log() const {
    std::lock_guard lock(mutex_);
    const std::uint64_t total = droppedSteps_ + timeline_.size();
    // A cleared log may start later than the oldest kept step, and a dropped step can no longer be
    // returned, so the later of the two wins.
    std::uint64_t first = std::max(logStart_, droppedSteps_);
    if (total - first > LogCapacitySteps) first = total - LogCapacitySteps;
    return {timeline_.begin() + static_cast<std::ptrdiff_t>(first - droppedSteps_),
            timeline_.end()};
}

void SoundServices::ClearLog() {
    // Only the record is cleared: steps still to play stay on the timeline.
    std::lock_guard lock(mutex_);
    // Marks the number the next step will get, which also frees the earlier steps for
    // DropPlayedLocked once they have played.
    logStart_ = droppedSteps_ + timeline_.size();
}

void SoundServices::Render(double fromSeconds, int sampleRate, float* out,
                           std::size_t count) const {
    std::lock_guard lock(mutex_);
    RenderSteps(timeline_, fromSeconds, sampleRate, out, count);
}

bool SoundServices::StartWav(const std::string& path, int sampleRate,
                             std::function<void(const std::string&)> notice,
                             std::uint64_t limitBytes) {
    // Opened in a local first, so a failed open leaves the members of a recording under way
    // unchanged.
    auto wav = std::make_unique<WavStream>();
    if (!wav->Open(path, sampleRate, limitBytes)) return false;
    wav_ = std::move(wav);
    wavRate_ = sampleRate;
    wavSamples_ = 0;
    wavFull_ = false;
    wavPath_ = path;
    wavNotice_ = std::move(notice);
    return true;
}

void SoundServices::StreamWavUntil(double seconds, bool roundUp) {
    if (!wav_ || wavFull_) return;
    const double place = seconds * wavRate_;
    // Rounding down leaves out samples at or after `seconds`, which steps not yet scheduled may
    // still cover. At 44100 Hz, 0.50001 s is place 22050.441: 22050 samples by floor, 22051 by
    // ceil.
    const auto target = static_cast<std::int64_t>(roundUp ? std::ceil(place) : std::floor(place));
    std::vector<float> batch;
    while (wavSamples_ < target && !wavFull_) {
        batch.resize(static_cast<std::size_t>(std::min(WavBatchSamples, target - wavSamples_)));
        // File sample n is timeline second n / wavRate_, so the position comes from the count and
        // no rounding error builds up between batches.
        Render(static_cast<double>(wavSamples_) / wavRate_, wavRate_, batch.data(), batch.size());
        const WavStream::Appended appended = wav_->Append(batch);
        wavSamples_ += static_cast<std::int64_t>(batch.size());
        // A failed write is reported when the file is finished; nothing more is tried.
        wavFull_ = appended != WavStream::Appended::All;
        if (appended == WavStream::Appended::Full && wavNotice_)
            wavNotice_("the sound file " + wavPath_ + " is full (the most a WAV file holds): " +
                       "the rest of the run is not in it");
    }
}

bool SoundServices::FinishWav(double untilSeconds) {
    if (!wav_) return false;
    // EndOfTimeline releases the mutex before the streaming starts, and Render can then take it.
    StreamWavUntil(std::max(EndOfTimeline(), untilSeconds), true);
    const bool written = wav_->Finish();
    wav_.reset();
    return written;
}

double SoundServices::EndOfTimeline() const {
    std::lock_guard lock(mutex_);
    return EndOf(timeline_);
}

} // namespace garmentia
