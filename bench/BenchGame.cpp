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

namespace garmentia::bench {
namespace {

// A whole game without a window, from the data folder: the title, the credits, "n" to the
// sound question, a second in the closet, Esc and the closing screen. Whole-game tests are
// made of runs like this one, so they stay fast while it does.
void BM_HeadlessGameStartToClose(benchmark::State& state) {
    double virtualSeconds = 0.0;
    for (auto _ : state) {
        HeadlessBackend backend(ParseScript("wait 9.5\nkey n\nwait 6\nkey Esc\n"));
        DirectoryFileLayer files(DataDir().string());
        ScreenServices services(backend, files);
        backend.Connect(services);
        auto game = std::make_unique<GameState>();
        std::ostringstream errors;
        if (PlayToTheEnd(*game, services, errors) != 0) state.SkipWithError(errors.str().c_str());
        virtualSeconds = services.Elapsed();
    }
    state.counters["virtual_seconds"] = virtualSeconds;
}
BENCHMARK(BM_HeadlessGameStartToClose)->Unit(benchmark::kMillisecond);

const int headlessGameGoal =
    RegisterGoal({"headless_game_ms_per_virtual_minute", 20.0, [](const Results& r) {
                      const double seconds =
                          r.Counter("BM_HeadlessGameStartToClose/virtual_seconds");
                      if (seconds <= 0.0) return 1e9; // the run failed: no goal met
                      return r.Nanos("BM_HeadlessGameStartToClose") / 1e6 / (seconds / 60.0);
                  }});

} // namespace
} // namespace garmentia::bench
