/*
 * Feeds the random stream into the game whenever the game yields or polls. Both calls go through
 * Deliver, which first looks for a hang, then hands over at most one event that is due, and
 * afterwards the virtual clock moves on. The game can be left from here by an exception.
 */
#include "monkey/play/MonkeyBackend.h"

#include "platform/ScreenServices.h"
#include "platform/headless/HeadlessBackend.h"

namespace garmentia {

MonkeyBackend::MonkeyBackend(std::uint64_t seed, std::int64_t eventCount)
    : VirtualTimeBackend(CalendarStart{}), stream_(seed), eventCount_(eventCount) {
    next_ = stream_.Next();
    nextDueMicroseconds_ = next_.WaitBeforeMicroseconds;
}

// The clock moves as the headless run's does, so the game is timed alike.
void MonkeyBackend::Yield(ScreenServices& services) {
    Deliver(services);
    Clock().Advance(HeadlessBackend::YieldMicroseconds);
}

void MonkeyBackend::PollInput(ScreenServices& services) {
    Deliver(services);
    Clock().Advance(HeadlessBackend::PollMicroseconds);
}

void MonkeyBackend::Deliver(ScreenServices& services) {
    calls_.fetch_add(1, std::memory_order_relaxed);
    const std::int64_t now = Clock().ElapsedMicroseconds();
    // Tested before the due time, so a hang is noticed during a long wait for the next event too.
    if (now - lastPassMicroseconds_ > HangLimitMicroseconds)
        throw MonkeyFault("no pass of the main loop for a quarter of an hour of play");
    if (now < nextDueMicroseconds_) return;
    // The end comes when one more event would be due, which gives the game the wait after its last
    // event to react.
    if (delivered_.load(std::memory_order_relaxed) >= eventCount_) throw MonkeyStreamEnded{};
    switch (next_.Kind) {
    case MonkeyEventKind::Key:
        services.Keys.PushCode(next_.Key);
        break;
    case MonkeyEventKind::MouseMove:
        services.Mouse.X = next_.X;
        services.Mouse.Y = next_.Y;
        break;
    case MonkeyEventKind::Buttons:
        services.Mouse.ButtonMask = next_.ButtonMask;
        break;
    case MonkeyEventKind::Idle:
        break;
    }
    delivered_.fetch_add(1, std::memory_order_relaxed);
    next_ = stream_.Next();
    // Counted from this delivery, not from the old due time, so a late poll doesn't bring a burst
    // of overdue events.
    nextDueMicroseconds_ = now + next_.WaitBeforeMicroseconds;
}

} // namespace garmentia
