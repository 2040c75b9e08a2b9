// The artist mode's page work: entering with the panel, a whoops, a pattern fill of the
// whole stage, and the finish that repaints the closet behind the panel. Sound is off, so
// only the drawing is timed.
#include <benchmark/benchmark.h>

#include <string>

#include "Goals.h"
#include "artist/ArtistEntry.h"
#include "artist/FinishPainting.h"
#include "artist/PaintArea.h"
#include "artist/Whoops.h"
#include "shell/GameState.h"
#include "support/TestRig.h"

namespace garmentia::bench {
namespace {

// A screen with closet rows round it and the stage outlined in black, as the mode
// finds it, on both pages.
void PrepareScene(TestRig& rig) {
    rig.ShowGraphicsScreen();
    rig.state.SoundLevel = 0.0f;
    // Walls of whole blocks: a column of compartments at the right, as the closet has.
    for (int row = 1; row <= 40; ++row) {
        std::string text(80, row % 6 == 2 ? '\xDB' : ' ');
        text[0] = text[66] = text[78] = '\xDB';
        rig.state.ClosetRows[static_cast<std::size_t>(row)] = text;
    }
    const std::string diagonal("\x11\x22\x44\x88\x22\x44\x88\x11\x44\x88\x11\x22\x88\x11\x22\x44",
                               16);
    rig.state.FillPattern1 = rig.state.FillPattern2 = diagonal;
    rig.state.FillPattern3 = diagonal + diagonal;
    Display& screen = rig.services.Screen;
    screen.SetColour(5, 0);
    for (int row = 1; row <= 40; ++row) {
        screen.Locate(row, 1);
        screen.Print(rig.state.ClosetRows[static_cast<std::size_t>(row)], false);
    }
    screen.FilledBox({136, 55}, {504, 305}, 15);
    screen.Box({136, 55}, {504, 305}, 0);
    screen.CopyPage(0, 1);
}

void BM_ArtistEntry(benchmark::State& benchState) {
    TestRig rig;
    PrepareScene(rig);
    artist::ArtistPages pages{0, 1};
    for (auto _ : benchState) {
        // Each entry starts from the pages the last one left, as the game's page variables do.
        pages = artist::EnterArtistMode(rig.state, rig.services, pages.Checkpoint, pages.Working);
        benchmark::DoNotOptimize(rig.services.Screen.ReadPoint({540, 150}));
    }
}
BENCHMARK(BM_ArtistEntry)->Unit(benchmark::kMillisecond);

// Times a step that works on the mode's two pages.
void TimePageStep(benchmark::State& benchState,
                  artist::ArtistPages (*step)(ClosetState&, ScreenServices&, artist::ArtistPages)) {
    TestRig rig;
    PrepareScene(rig);
    artist::ArtistPages pages{1, 0};
    for (auto _ : benchState) {
        pages = step(rig.state, rig.services, pages);
        benchmark::DoNotOptimize(rig.services.Screen.ReadPoint({550, 30}));
    }
}

void BM_ArtistWhoops(benchmark::State& benchState) {
    TimePageStep(benchState, artist::Whoops);
}
BENCHMARK(BM_ArtistWhoops)->Unit(benchmark::kMicrosecond);

void BM_ArtistPatternFillStage(benchmark::State& benchState) {
    TestRig rig;
    PrepareScene(rig);
    for (auto _ : benchState) {
        benchState.PauseTiming();
        rig.services.Screen.FilledBox({137, 56}, {503, 304}, 15);
        benchState.ResumeTiming();
        artist::PaintArea(rig.state, rig.services, 320, 180, 17);
        benchmark::DoNotOptimize(rig.services.Screen.ReadPoint({320, 180}));
    }
}
BENCHMARK(BM_ArtistPatternFillStage)->Unit(benchmark::kMicrosecond);

void BM_ArtistFinish(benchmark::State& benchState) {
    TimePageStep(benchState, artist::FinishPainting);
}
BENCHMARK(BM_ArtistFinish)->Unit(benchmark::kMillisecond);

double Millis(const Results& results, const char* name) {
    return results.Nanos(name) / 1e6;
}

const int entryGoal = RegisterGoal({"artist_entry_with_panel_ms", 2.0,
                                    [](const Results& r) { return Millis(r, "BM_ArtistEntry"); }});
const int whoopsGoal = RegisterGoal(
    {"artist_whoops_ms", 0.2, [](const Results& r) { return Millis(r, "BM_ArtistWhoops"); }});
const int fillGoal = RegisterGoal({"artist_pattern_fill_stage_ms", 0.5, [](const Results& r) {
                                       return Millis(r, "BM_ArtistPatternFillStage");
                                   }});
const int finishGoal = RegisterGoal(
    {"artist_finish_ms", 2.0, [](const Results& r) { return Millis(r, "BM_ArtistFinish"); }});

} // namespace
} // namespace garmentia::bench
