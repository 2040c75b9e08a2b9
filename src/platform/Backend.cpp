/*
 * Gets the seed or music decision from the replay hooks, notes it in the recorder when one is set,
 * and returns that same value.
 */
#include "platform/Backend.h"

#include "platform/InputRecorder.h"

namespace garmentia {

double Backend::TakeSeed(double clockSeed) {
    const double seed = ReplayedSeed(clockSeed);
    if (recorder_ != nullptr) recorder_->NoteSeed(seed);
    return seed;
}

bool Backend::TakeMusicEvent(bool queueLow, std::uint64_t draws) {
    const bool runs = ReplayedMusicEvent(queueLow, draws);
    if (recorder_ != nullptr) recorder_->NoteMusicCheck(runs);
    return runs;
}

} // namespace garmentia
