#pragma once
// Monkey play: whole games, played one after another on one virtual clock, fed by a seeded
// stream until it has given its events. Whenever a game ends (Esc, both buttons) a new one
// starts in the same folder, as a child would start it again. Every pass of the main loop
// is checked (monkey/play/MonkeyChecks.h); a non-zero exit status, a broken invariant or a
// hang stops the run with a report that names the seed and the event, so the run can be
// played again alone with the same seed and event count.
#include <cstdint>
#include <filesystem>
#include <string>

namespace garmentia {

struct MonkeyReport {
    std::uint64_t Seed = 0;
    std::int64_t Events = 0; // delivered
    std::int64_t Games = 0;
    std::int64_t Passes = 0;
    // How deep the play went: passes with a figure standing, a door open, a garment worn.
    std::int64_t PassesWithFigure = 0, PassesWithOpenDoor = 0, PassesWearing = 0;
    double VirtualSeconds = 0.0;
    double WallSeconds = 0.0;
    std::string Fault; // empty: the run passed
};

// Plays `eventCount` events of the stream `seed` in a fresh copy of the data folder (with an
// import file of each kind to merge) under the build tree, named by `caseName`.
MonkeyReport PlayMonkey(std::uint64_t seed, std::int64_t eventCount, const std::string& caseName);

// "GARMENTIA_MONKEY_SEED" and "GARMENTIA_MONKEY_EVENTS" from the environment, else the
// defaults given.
std::uint64_t MonkeySeedFromEnvironment(std::uint64_t fallback);
std::int64_t MonkeyEventsFromEnvironment(std::int64_t fallback);

} // namespace garmentia
