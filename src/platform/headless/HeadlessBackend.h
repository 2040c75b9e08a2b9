#pragma once
// The backend without a window: a virtual clock that waits move on, scripted input
// delivered when its virtual time comes, and screenshots of the visible page on request.
// It never sleeps, so a minute of the game's waiting passes in milliseconds. A recording on
// the game's looks sets the clock instead while it lasts: each look delivers what the
// recorded game took at it, and the clock tells what the recorded one told (see
// platform/InputRecorder.h); after its last look the game runs on as on any script.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/VirtualTimeBackend.h"
#include "platform/headless/Script.h"

namespace garmentia {

struct HeadlessSettings {
    CalendarStart Start;
    bool MouseInstalled = true;
    std::filesystem::path ShotsFolder = "shots";
};

class HeadlessBackend final : public VirtualTimeBackend {
  public:
    static constexpr std::int64_t YieldMicroseconds = 1000;
    static constexpr std::int64_t PollMicroseconds = 20;
    // How long the game may run on after the script's input ended.
    static constexpr std::int64_t IdleLimitMicroseconds = 60'000'000;

    explicit HeadlessBackend(Script script, HeadlessSettings settings = {});

    // Fits the devices this backend has into the services (the mouse, unless left out),
    // and points the picture key at the shots folder.
    std::string Connect(ScreenServices& services) override;

    // Both throw GameEnded (status 0) once the game idled its minute after the script.
    void Yield(ScreenServices& services) override;
    void PollInput(ScreenServices& services) override;
    // The script's seeds, in order; the clock's once they are used up.
    double ReplayedSeed(double clockSeed) override;
    // A recording's music events at their counts of random numbers; otherwise as the queue
    // says.
    bool ReplayedMusicEvent(bool queueLow, std::uint64_t draws) override;

  private:
    // What the game could have taken from outside up to a yield: while none of it moves
    // from one yield to the next, the game is only waiting for input.
    struct Outlook {
        std::uint64_t ClockReadings = 0;
        std::uint64_t ScreenChanges = 0;
        std::uint64_t RandomDraws = 0;
        std::size_t EventsDelivered = 0;
        friend bool operator==(const Outlook&, const Outlook&) = default;
    };

    // One look of the game, noted by a recording of this run.
    void NoteLook();
    // On a recording's looks: the next look's input and clock; false past its last look.
    bool ReplayLook(ScreenServices& services);
    // What the recording gives at the look the game has come to.
    void TakeRecordedLook(ScreenServices& services);
    void DeliverDueEvent(ScreenServices& services);
    void Deliver(const ScriptEvent& event, ScreenServices& services);
    Outlook OutlookOf(const ScreenServices& services) const;
    void SkipIdleRounds(const ScreenServices& services);
    void TakeShot(ScreenServices& services, const std::string& name) const;
    void Advance(std::int64_t microseconds);

    Script script_;
    HeadlessSettings settings_;
    std::size_t nextEvent_ = 0;
    std::size_t nextSeed_ = 0;
    std::size_t nextMusicEvent_ = 0;
    std::size_t nextClockStep_ = 0;
    std::int64_t look_ = 0;         // the game's looks so far (on a recording's looks)
    std::uint64_t musicChecks_ = 0; // the game's offers of the music event since that look
    std::optional<ScriptEvent> pendingEvent_; // the event at nextEvent_, once looked up
    Outlook lastOutlook_;
    std::int64_t lastYieldAt_ = -1;  // microseconds, at the end of the last yield
    std::int64_t lastIdleRound_ = 0; // the length of the last idle round, 0 after a busy one
};

} // namespace garmentia
