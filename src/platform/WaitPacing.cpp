/*
 * Paces readings and waits by comparing the caller's time with the last reading and the last
 * activity.
 */
#include "platform/WaitPacing.h"

namespace garmentia {

bool WaitPacing::TakeReading(double nowSeconds) {
    // A refused call leaves the stored time alone, so rapid polling cannot postpone the next
    // reading.
    if (nowSeconds - lastReadingSeconds_ < ReadingIntervalSeconds) return false;
    lastReadingSeconds_ = nowSeconds;
    return true;
}

void WaitPacing::NoteReading(bool input, const Display& screen, double nowSeconds) {
    if (!input && screen.ChangeCount() == seenChange_) return;
    lastActivitySeconds_ = nowSeconds;
    seenChange_ = screen.ChangeCount();
}

} // namespace garmentia
