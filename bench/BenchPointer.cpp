// The pointer set-up of the start-up: loading the committed GARMCSR.GRH, showing it and
// cutting both pointers, the eight icons and the empty icon.
#include <benchmark/benchmark.h>

#include "Goals.h"
#include "input/PointerImages.h"
#include "shell/GameState.h"
#include "support/FailingFileLayer.h"
#include "support/FakeBackend.h"
#include "support/Paths.h"
#include "support/WholeFile.h"

namespace garmentia::bench {
namespace {

void BM_PointerSetUp(benchmark::State& benchState) {
    FakeBackend backend;
    FailingFileLayer files;
    files.Files[PointerImageFile] = ReadWholeFile(DataDir() / PointerImageFile);
    ScreenServices services(backend, files);
    GameState state;
    for (auto _ : benchState) {
        benchState.PauseTiming();
        services.Screen.SetGraphicsMode(0, 0); // the fresh screen the set-up expects
        benchState.ResumeTiming();
        SetUpPointerImages(state, services);
        benchmark::DoNotOptimize(state.FigureIcons[7].Words.data());
    }
}
BENCHMARK(BM_PointerSetUp)->Unit(benchmark::kMicrosecond);

const int setUpGoal = RegisterGoal({"pointer_set_up_ms", 0.5, [](const Results& results) {
                                        return results.Nanos("BM_PointerSetUp") / 1e6;
                                    }});

} // namespace
} // namespace garmentia::bench
