#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>

#include "Goals.h"
#include "platform/FileLayer.h"
#include "platform/ScreenServices.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/Game.h"
#include "shell/GameState.h"
#include "support/Paths.h"
#include "support/SwitchPlayScript.h"

namespace garmentia::bench {
namespace {

// The one-switch play of the tests at the slowest scan (5 s, each press 4.5 s into the
// wanted interval): the presses it takes, and the seconds from the first press until the
// game has ended, which more targets or slower commands would make longer.
constexpr double ScanSeconds = 5.0, PressInto = 4.5;

void BM_OneSwitchPlay(benchmark::State& state) {
    double playSeconds = 0.0, presses = 0.0;
    for (auto _ : state) {
        const Script script = ParseScript(OneSwitchScript(ScanSeconds, PressInto));
        presses = 0.0;
        for (std::size_t event = 0; event < script.Events.size(); ++event)
            if (script.Events[event].Kind == ScriptEventKind::Key) ++presses;
        HeadlessBackend backend(script);
        DirectoryFileLayer files(DataDir().string());
        ScreenServices services(backend, files);
        backend.Connect(services);
        auto game = std::make_unique<GameState>();
        std::ostringstream errors;
        const int status = PlayToTheEnd(*game, services, errors);
        // A play that never reached the yes idles on to the script's end and a minute more.
        const double scriptEnd = static_cast<double>(script.EndMicroseconds) / 1e6;
        if (status != 0 || services.Elapsed() > scriptEnd)
            state.SkipWithError("the one-switch play failed");
        playSeconds = services.Elapsed() - SwitchPlayFirstPressSeconds;
    }
    state.counters["play_seconds"] = playSeconds;
    state.counters["presses"] = presses;
}
BENCHMARK(BM_OneSwitchPlay)->Unit(benchmark::kMillisecond);

double MeasuredOrMissed(const Results& r, const char* counter) {
    const double value = r.Counter(std::string("BM_OneSwitchPlay/") + counter);
    return value > 0.0 ? value : 1e9; // the run failed: no goal met
}

const int pressesGoal = RegisterGoal({"one_switch_play_presses", 12.0, [](const Results& r) {
                                          return MeasuredOrMissed(r, "presses");
                                      }});
const int secondsGoal =
    RegisterGoal({"one_switch_play_seconds_at_5s_scan", 800.0,
                  [](const Results& r) { return MeasuredOrMissed(r, "play_seconds"); }});

} // namespace
} // namespace garmentia::bench
