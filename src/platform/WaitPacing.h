#pragma once
// How a backend on the real clock (the window's, the page's) paces the game's looks for
// input and its waits. The mouse driver polls hundreds of times in a row: reading the
// devices once a millisecond is fresh enough and keeps those polls cheap. While the game is
// busy (input came or the picture changed lately) a wait sleeps a few milliseconds; once
// all has been quiet for a while it may wait longer, but only until the next event, so a key
// still arrives at once and an idle game costs next to nothing. How long that quiet wait
// may last, and how a backend sleeps, is the backend's own.
#include <cstdint>

#include "platform/Display.h"

namespace garmentia {

class WaitPacing {
  public:
    static constexpr int BusySleepMilliseconds = 2;
    static constexpr double QuietAfterSeconds = 0.5;
    static constexpr double ReadingIntervalSeconds = 0.001;

    // Whether the devices are due to be read at `nowSeconds`; if so, the reading counts as
    // taken.
    bool TakeReading(double nowSeconds);
    // What a reading found: input, or a change of the screen since the last one, keeps the
    // game busy.
    void NoteReading(bool input, const Display& screen, double nowSeconds);
    // Whether a wait at `nowSeconds` may last until the next event.
    bool Quiet(double nowSeconds) const {
        return nowSeconds - lastActivitySeconds_ >= QuietAfterSeconds;
    }

  private:
    double lastReadingSeconds_ = -1.0;
    double lastActivitySeconds_ = 0.0;
    std::uint64_t seenChange_ = 0;
};

} // namespace garmentia
