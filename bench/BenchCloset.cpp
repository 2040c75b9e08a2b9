// The closet picture drawn whole, and the closet data file read, both from the shipped
// GARMENT.DAT.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "Goals.h"
#include "closet/ClosetData.h"
#include "closet/DrawCloset.h"
#include "common/ErrorTrap.h"
#include "platform/ScreenServices.h"
#include "shell/GameState.h"
#include "support/FailingFileLayer.h"
#include "support/FakeBackend.h"
#include "support/Paths.h"
#include "support/WholeFile.h"

namespace garmentia::bench {
namespace {

// Services is built from references to Backend and Files, so both must stay declared above it;
// members are constructed in declaration order.
struct ClosetRig {
    FakeBackend Backend;
    FailingFileLayer Files;
    ScreenServices Services{Backend, Files};
    GameState State;

    ClosetRig() {
        // The disk is touched once here, outside the timing loops, and the bytes are stored under
        // the same name the constant gives.
        Files.Files[std::string(ClosetDataFileName)] =
            ReadWholeFile(DataDir() / ClosetDataFileName);
        Services.Screen.SetGraphicsMode(0, 0);
    }
    void Read() {
        // Starting from a fresh GameState keeps one pass from building on the last.
        // BM_ReadClosetData calls this in its loop, so the reset counts towards its time.
        State = GameState{};
        // A failed read throws, so it can't pass for a fast one.
        if (!ReadClosetData(State, Services)) throw std::runtime_error(State.MessageText);
    }
};

void BM_ReadClosetData(benchmark::State& benchState) {
    ClosetRig rig;
    for (auto _ : benchState) {
        rig.Read();
        benchmark::DoNotOptimize(rig.State.DrawingStore[0][1]);
    }
}
BENCHMARK(BM_ReadClosetData)->Unit(benchmark::kMicrosecond);

void BM_DrawCloset(benchmark::State& benchState) {
    ClosetRig rig;
    rig.Read();
    // The icons are filled from the screen's top left corner before timing starts, so their
    // content is only whatever that corner holds.
    for (ImageBlock& icon : rig.State.FigureIcons)
        rig.Services.Screen.GetImage({0, 0}, {40, 40}, icon);
    for (auto _ : benchState) {
        DrawCloset(rig.State, rig.Services);
        benchmark::DoNotOptimize(rig.Services.Screen.ReadPoint({320, 150}));
    }
}
BENCHMARK(BM_DrawCloset)->Unit(benchmark::kMillisecond);

const int drawGoal = RegisterGoal({"draw_closet_ms", 2.0, [](const Results& results) {
                                       // Nanoseconds divided by 1e6 give milliseconds: 1,500,000
                                       // ns is reported as 1.5 against the goal of 2.0.
                                       return results.Nanos("BM_DrawCloset") / 1e6;
                                   }});
const int readGoal = RegisterGoal({"read_closet_data_ms", 1.0, [](const Results& results) {
                                       return results.Nanos("BM_ReadClosetData") / 1e6;
                                   }});

} // namespace
} // namespace garmentia::bench
