#include "platform/SoundServices.h"

#include <algorithm>
#include <cmath>

#include "platform/Errors.h"
#include "platform/SynthRender.h"
#include "platform/SynthWav.h"

namespace garmentia {
namespace {

double EndOf(const std::vector<ToneRecord>& timeline) {
    return timeline.empty() ? 0.0 : timeline.back().EndSeconds();
}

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
    if (ticks == 0.0) return NoError;
    ToneRecord tone;
    tone.FrequencyHz = frequencyHz;
    tone.LengthSeconds = ticks / TicksPerSecond;
    tone.SoundingSeconds = tone.LengthSeconds;
    std::lock_guard lock(mutex_);
    tone.Background = music_.Background;
    std::vector<ToneRecord> steps{tone};
    waitUntil = ScheduleLocked(now, steps);
    return NoError;
}

int SoundServices::Music(double now, std::string_view commands, double& waitUntil) {
    waitUntil = now;
    std::lock_guard lock(mutex_);
    std::vector<ToneRecord> steps;
    const int err = ParseMusic(commands, music_, steps);
    if (err != NoError) return err;
    waitUntil = ScheduleLocked(now, steps);
    return NoError;
}

double SoundServices::ScheduleLocked(double now, std::vector<ToneRecord>& steps) {
    double start = std::max(now, EndOf(timeline_));
    double foregroundEnd = now;
    for (ToneRecord& step : steps) {
        step.StartSeconds = start;
        start = step.EndSeconds();
        if (!step.Background) foregroundEnd = start;
        timeline_.push_back(step);
        backgroundBefore_.push_back(backgroundBefore_.back() + (step.Background ? 1 : 0));
    }
    return std::max(foregroundEnd, RoomInQueueLocked(now));
}

double SoundServices::RoomInQueueLocked(double now) const {
    const std::size_t first = FirstUnfinishedLocked(now);
    if (backgroundBefore_.back() - backgroundBefore_[first] <= QueueCapacityNotes) return now;
    // The queue has room once the background step just before the last 32 has ended.
    int seen = 0;
    for (std::size_t i = timeline_.size(); i-- > first;) {
        if (timeline_[i].Background && ++seen == QueueCapacityNotes + 1)
            return timeline_[i].EndSeconds();
    }
    return now;
}

std::size_t SoundServices::FirstUnfinishedLocked(double now) const {
    std::size_t& i = firstUnfinished_;
    while (i > 0 && timeline_[i - 1].EndSeconds() > now)
        --i;
    while (i < timeline_.size() && timeline_[i].EndSeconds() <= now)
        ++i;
    return i;
}

int SoundServices::NotesPending(double now) const {
    std::lock_guard lock(mutex_);
    return backgroundBefore_.back() - backgroundBefore_[FirstUnfinishedLocked(now)];
}

bool SoundServices::BackgroundMode() const {
    std::lock_guard lock(mutex_);
    return music_.Background;
}

std::vector<ToneRecord> SoundServices::Log() const {
    std::lock_guard lock(mutex_);
    return {timeline_.begin() + static_cast<std::ptrdiff_t>(logStart_), timeline_.end()};
}

void SoundServices::ClearLog() {
    // Only the record is cleared: steps still to play stay on the timeline.
    std::lock_guard lock(mutex_);
    logStart_ = timeline_.size();
}

void SoundServices::Render(double fromSeconds, int sampleRate, float* out,
                           std::size_t count) const {
    std::lock_guard lock(mutex_);
    RenderSteps(timeline_, fromSeconds, sampleRate, out, count);
}

bool SoundServices::WriteWav(const std::string& path, int sampleRate, double untilSeconds) const {
    if (sampleRate <= 0) return false;
    std::vector<float> samples;
    {
        std::lock_guard lock(mutex_);
        const double end = std::max(EndOf(timeline_), untilSeconds);
        samples.resize(static_cast<std::size_t>(std::ceil(end * sampleRate)));
        RenderSteps(timeline_, 0.0, sampleRate, samples.data(), samples.size());
    }
    return WriteWavFile(path, sampleRate, samples);
}

double SoundServices::EndOfTimeline() const {
    std::lock_guard lock(mutex_);
    return EndOf(timeline_);
}

} // namespace garmentia
