#include <benchmark/benchmark.h>

#include "Goals.h"
#include "platform/FileLayer.h"
#include "platform/ScreenServices.h"
#include "platform/headless/HeadlessBackend.h"

namespace garmentia::bench {
namespace {

// A minute of the game's waiting: 60,000 yields of one virtual millisecond each, through
// the services as the game's waits make them (the music event check included).
void BM_HeadlessWait60s(benchmark::State& state) {
    for (auto _ : state) {
        HeadlessBackend backend(ParseScript("wait 120\n"));
        DirectoryFileLayer files;
        ScreenServices services(backend, files);
        while (services.Elapsed() < 60.0)
            services.Yield();
        benchmark::DoNotOptimize(services.Clock());
    }
}
BENCHMARK(BM_HeadlessWait60s)->Unit(benchmark::kMillisecond);

const int headlessWaitGoal = RegisterGoal({"headless_wait_60s_ms", 10.0, [](const Results& r) {
                                               return r.Nanos("BM_HeadlessWait60s") / 1e6;
                                           }});

} // namespace
} // namespace garmentia::bench
