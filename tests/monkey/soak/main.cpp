// The long monkey run: seeds one after another, each a stream of SeedEvents events, until
// the total is reached; prints each seed's figures and the rate. A failing seed stops the
// soak with its report (exit status 1) and can be played again alone.
//
//   monkey_soak [--events N] [--seed FIRST]      (GARMENTIA_MONKEY_SEED/_EVENTS: one seed)
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "monkey/play/MonkeyRun.h"

namespace {

// A failing seed has at most this many events to play again, unless the environment asks for more.
constexpr std::int64_t SeedEvents = 50'000;

struct SoakSettings {
    std::int64_t TotalEvents = 1'000'000;
    std::uint64_t FirstSeed = 1;
    std::int64_t EventsPerSeed = SeedEvents;
};

SoakSettings ReadSettings(int argc, char** argv) {
    SoakSettings settings;
    // Arguments are read as name and value pairs, so a last name without a value is ignored, and
    // an unknown name is skipped together with its value.
    for (int at = 1; at + 1 < argc; at += 2) {
        if (std::strcmp(argv[at], "--events") == 0)
            settings.TotalEvents = std::strtoll(argv[at + 1], nullptr, 10);
        else if (std::strcmp(argv[at], "--seed") == 0)
            settings.FirstSeed = std::strtoull(argv[at + 1], nullptr, 10);
    }
    // The environment's seed wins over the command line. The event count from the environment is
    // looked at only when the seed is set too, and without it one seed's usual length is used, not
    // the --events total.
    if (std::getenv("GARMENTIA_MONKEY_SEED") != nullptr) {
        settings.FirstSeed = garmentia::MonkeySeedFromEnvironment(settings.FirstSeed);
        settings.TotalEvents = garmentia::MonkeyEventsFromEnvironment(SeedEvents);
        // With both figures equal, the loop in main asks for the whole total from the first seed.
        settings.EventsPerSeed = settings.TotalEvents;
    }
    return settings;
}

} // namespace

int main(int argc, char** argv) {
    const SoakSettings settings = ReadSettings(argc, argv);
    std::int64_t events = 0, games = 0, passes = 0;
    double virtualSeconds = 0.0, wallSeconds = 0.0;
    // Progress is counted in events delivered, and the last seed gets what is left: a total of
    // 120,000 is asked for as 50,000, 50,000 and 20,000.
    for (std::uint64_t seed = settings.FirstSeed; events < settings.TotalEvents; ++seed) {
        const std::int64_t count = std::min(settings.EventsPerSeed, settings.TotalEvents - events);
        // The seed in the case name gives each seed a data folder name of its own.
        const garmentia::MonkeyReport report =
            garmentia::PlayMonkey(seed, count, "MonkeySoak" + std::to_string(seed));
        events += report.Events;
        games += report.Games;
        passes += report.Passes;
        virtualSeconds += report.VirtualSeconds;
        wallSeconds += report.WallSeconds;
        std::printf("seed %llu: %lld events, %lld games, %lld passes (figure %lld, door open "
                    "%lld, wearing %lld), %.1f h of play, %.1f s\n",
                    static_cast<unsigned long long>(seed), static_cast<long long>(report.Events),
                    static_cast<long long>(report.Games), static_cast<long long>(report.Passes),
                    static_cast<long long>(report.PassesWithFigure),
                    static_cast<long long>(report.PassesWithOpenDoor),
                    static_cast<long long>(report.PassesWearing), report.VirtualSeconds / 3600.0,
                    report.WallSeconds);
        // Flushed for each seed so that progress shows during a long soak, and so that the figures
        // come out before a fault report on stderr even when stdout is buffered.
        std::fflush(stdout);
        // Checked after the figures are printed, so a failing seed still shows how far it got; the
        // closing summary is then left out.
        if (!report.Fault.empty()) {
            std::fprintf(stderr, "%s\n", report.Fault.c_str());
            return 1;
        }
    }
    // The rate is given as 0 when no wall time was measured, which avoids a division by zero.
    std::printf("monkey soak: %lld events, %lld games, %lld passes, %.1f hours of play in "
                "%.0f s: %.0f events/s\n",
                static_cast<long long>(events), static_cast<long long>(games),
                static_cast<long long>(passes), virtualSeconds / 3600.0, wallSeconds,
                wallSeconds > 0.0 ? static_cast<double>(events) / wallSeconds : 0.0);
    return 0;
}
