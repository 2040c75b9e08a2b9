#include "platform/Backend.h"

#include "platform/InputRecorder.h"

namespace garmentia {

double Backend::TakeSeed(double clockSeed) {
    const double seed = ReplayedSeed(clockSeed);
    if (recorder_ != nullptr) recorder_->NoteSeed(ElapsedSeconds(), seed);
    return seed;
}

} // namespace garmentia
