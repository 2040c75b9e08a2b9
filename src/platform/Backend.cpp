/*
 * Takes the seed or the music decision from the replay hooks first and notes that result, so a
 * recording made during a replay repeats it.
 */
#include "platform/Backend.h"

#include "platform/InputRecorder.h"

namespace garmentia {

double Backend::TakeSeed(double clockSeed) {
    const double seed = ReplayedSeed(clockSeed);
    if (recorder_ != nullptr) recorder_->NoteSeed(ElapsedSeconds(), seed);
    return seed;
}

bool Backend::TakeMusicEvent(bool queueLow, std::uint64_t draws) {
    const bool runs = ReplayedMusicEvent(queueLow, draws);
    if (runs && recorder_ != nullptr) recorder_->NoteMusicEvent(ElapsedSeconds(), draws);
    return runs;
}

} // namespace garmentia
