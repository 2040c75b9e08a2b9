#pragma once
// The headless run's clock and calendar with the monkey's stream as input: one event is
// delivered per poll when its virtual time has come, as the scripted runs do. It also
// watches for a hang: when no pass of the main loop was seen for HangLimitMicroseconds of
// virtual time, or the stream is used up, it throws out of the game.
#include <atomic>
#include <cstdint>
#include <stdexcept>

#include "monkey/play/MonkeyStream.h"
#include "platform/VirtualTimeBackend.h"

namespace garmentia {

// Thrown through the game when an invariant breaks or the game hangs.
class MonkeyFault : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Thrown through the game when the stream has given all its events.
struct MonkeyStreamEnded {};

class MonkeyBackend final : public VirtualTimeBackend {
  public:
    // Commands of the game that run longest (a message, a figure, a full redraw) take
    // seconds; a quarter of an hour without a pass is a hang.
    static constexpr std::int64_t HangLimitMicroseconds = 15LL * 60 * 1'000'000;

    MonkeyBackend(std::uint64_t seed, std::int64_t eventCount);

    void Yield(ScreenServices& services) override;
    void PollInput(ScreenServices& services) override;

    // The watcher tells the backend that the main loop was entered.
    void NoteLoopPass() { lastPassMicroseconds_ = Clock().ElapsedMicroseconds(); }
    std::int64_t EventsDelivered() const { return delivered_.load(std::memory_order_relaxed); }
    // Counts every call from the game, for a watchdog on another thread.
    const std::atomic<std::uint64_t>& Calls() const { return calls_; }

  private:
    void Deliver(ScreenServices& services);

    MonkeyStream stream_;
    std::int64_t eventCount_;
    std::atomic<std::int64_t> delivered_{0}; // read by the watchdog too
    MonkeyEvent next_;
    std::int64_t nextDueMicroseconds_ = 0;
    std::int64_t lastPassMicroseconds_ = 0;
    std::atomic<std::uint64_t> calls_{0};
};

} // namespace garmentia
