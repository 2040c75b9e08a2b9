// The drawing engine replaying a full store slot and a hostile figure, and the first load of
// a kind: reading, merging an import file and rewriting an item drawing file of ten full
// records.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Goals.h"
#include "common/ErrorTrap.h"
#include "drawing/DrawingEngine.h"
#include "drawing/FigureStream.h"
#include "drawing/files/DrawingRecordReader.h"
#include "drawing/files/ItemDrawingWriter.h"
#include "drawing/files/LoadItemDrawing.h"
#include "shell/GameState.h"
#include "support/TestRig.h"

namespace garmentia::bench {
namespace {

// An outline traced round and round the G stage in steps of a few pixels, as garments are.
DrawingSlot OutlineSlot() {
    DrawingSlot slot{};
    slot[0] = {MaxRecordPairs, 0};
    for (int entry = 1; entry <= MaxRecordPairs; ++entry) {
        const double turn = entry * 0.01;
        const double radius = 40.0 + 25.0 * std::sin(turn * 3.0);
        slot[static_cast<std::size_t>(entry)] = {
            static_cast<std::int16_t>(std::lround(70.0 + radius * std::cos(turn))),
            static_cast<std::int16_t>(std::lround(190.0 + 1.8 * radius * std::sin(turn)))};
    }
    return slot;
}

void BM_Replay1999Round4(benchmark::State& benchState) {
    TestRig rig;
    rig.ShowGraphicsScreen();
    GameState& state = rig.state;
    state.FigureX = 158;
    const DrawingSlot slot = OutlineSlot();
    for (auto _ : benchState) {
        ResetDrawingState(state);
        state.Drawing.Shape = BrushShape::Round;
        state.Drawing.BrushSize = 4;
        state.Drawing.Pen = PenMode::Down;
        state.Drawing.AnchorX = state.FigureX + slot[1][0];
        state.Drawing.AnchorY = slot[1][1];
        ReplayStoredDrawing(state, rig.services, slot);
        benchmark::DoNotOptimize(rig.services.Screen.ReadPoint({200, 150}));
    }
}
BENCHMARK(BM_Replay1999Round4)->Unit(benchmark::kMillisecond);

constexpr int EdgeStrokes = 300;

// A figure file no one would draw: 10,000 strokes of brush 32767, every shape in turn,
// staggered and not, jumping across and far beyond the screen.
std::string HostileFigure() {
    std::string text = "Hostile\r\n10000,2,639,349,\"Spare\",\"Spare\"\r\n150,150,-32,32767,";
    unsigned seed = 12345;
    const auto next = [&](int range) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % static_cast<unsigned>(range));
    };
    for (int stroke = 0; stroke < 10000; ++stroke) {
        if (stroke % 100 == 0)
            text += "-249," + std::to_string(stroke / 100 % 7 + 1) + ",-250," +
                    (stroke % 200 == 0 ? "-50," : "100,");
        const bool far = stroke % 50 == 49;
        const int x = far ? next(65535) - 32768 : next(840) - 100;
        const int y = far ? next(65535) - 32768 : next(550) - 100;
        text += std::to_string(std::max(x, 0)) + "," + std::to_string(y) + ",";
    }
    return text + "-30,-30,<END>\r\n";
}

// Strokes 40,000 rows tall, so far right of the screen that only the edge of a round or
// diamond brush of 32767 reaches in: upright, leaning a little and leaning a lot. Every
// brush row pairs with some stroke row on every screen row, and only the few near the
// brush's widest reach matter.
std::string BrushEdgeFigure() {
    std::string text =
        "Edge\r\n" + std::to_string(EdgeStrokes * 5 + 1) + ",2,639,349,\"Spare\",\"Spare\"\r\n";
    for (int stroke = 0; stroke < EdgeStrokes; ++stroke) {
        const int lean = (stroke % 3) * 4000, shape = stroke % 2 == 0 ? 1 : 7;
        const int middle = shape == 1 ? 16683 : 16683 - 300; // the diamond reaches less far
        text += "-249," + std::to_string(shape) + "," + std::to_string(middle - lean) +
                ",-20000,-32,32767," + std::to_string(middle + lean + stroke % 5) +
                ",20000,-32,32767,";
    }
    return text + "-30,-30,<END>\r\n";
}

void ReplayFigure(benchmark::State& benchState, const std::string& figure) {
    TestRig rig;
    rig.ShowGraphicsScreen();
    GameState& state = rig.state;
    ScreenServices& services = rig.services;
    rig.files.Files["GARMGRBA.DWG"] = figure;
    for (auto _ : benchState) {
        ResetDrawingState(state);
        const ErrorTrap trap(state);
        services.Files.Open(1, "GARMGRBA.DWG", FileMode::Input);
        benchmark::DoNotOptimize(StreamFigureDrawing(state, services, 1));
        services.Files.Close(1);
    }
}

void BM_ReplayHostileFigure(benchmark::State& benchState) {
    ReplayFigure(benchState, HostileFigure());
}
BENCHMARK(BM_ReplayHostileFigure)->Unit(benchmark::kMillisecond);

void BM_ReplayBrushEdgeFigure(benchmark::State& benchState) {
    ReplayFigure(benchState, BrushEdgeFigure());
    benchState.counters["strokes"] = EdgeStrokes;
}
BENCHMARK(BM_ReplayBrushEdgeFigure)->Unit(benchmark::kMillisecond);

// Ten records of 1999 pairs each, as the program writes them, and one import file.
void BM_LoadMergeTenRecords(benchmark::State& benchState) {
    TestRig rig;
    rig.ShowGraphicsScreen();
    GameState& state = rig.state;
    const DrawingSlot slot = OutlineSlot();
    for (DrawingSlot& stored : state.DrawingStore)
        stored = slot;
    const std::string itemFile = FormatItemDrawingFile(state, TitleText);
    const std::string importFile =
        "Import\r\n3,2,639,349,\"Spare\",\"Spare\"\r\n1,1,2,2,3,3,-30,-30,<END>\r\n";
    for (auto _ : benchState) {
        benchState.PauseTiming();
        rig.files.Files["PURSES.DWG"] = itemFile;
        rig.files.Files["PURSES4A.DWG"] = importFile;
        state.KindScanned[1] = false;
        benchState.ResumeTiming();
        benchmark::DoNotOptimize(LoadItemDrawing(state, rig.services, 1, 4, TitleText));
    }
    benchState.counters["KiB"] = static_cast<double>(itemFile.size()) / 1024.0;
}
BENCHMARK(BM_LoadMergeTenRecords)->Unit(benchmark::kMillisecond);

const int replayGoal = RegisterGoal({"replay_1999_round4_ms", 5.0, [](const Results& results) {
                                         return results.Nanos("BM_Replay1999Round4") / 1e6;
                                     }});
const int hostileGoal =
    RegisterGoal({"replay_hostile_10000_strokes_of_32767_ms", 1000.0, [](const Results& results) {
                      return results.Nanos("BM_ReplayHostileFigure") / 1e6;
                  }});
const int edgeGoal =
    RegisterGoal({"replay_brush_edge_ms_per_40000_row_stroke", 2.0, [](const Results& results) {
                      return results.Nanos("BM_ReplayBrushEdgeFigure") / 1e6 / EdgeStrokes;
                  }});
const int loadGoal = RegisterGoal({"load_merge_ten_records_ms", 5.0, [](const Results& results) {
                                       return results.Nanos("BM_LoadMergeTenRecords") / 1e6;
                                   }});

} // namespace
} // namespace garmentia::bench
