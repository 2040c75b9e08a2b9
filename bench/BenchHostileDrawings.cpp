// Drawings made to cost as much as they can: an item of 1999 pairs of one command repeated
// with the arguments that cost most, and a figure file of the largest size the game accepts
// made of the same pairs, some after a drawing whose state carries over. Each goal is the
// worst of its cases.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Goals.h"
#include "common/ErrorTrap.h"
#include "drawing/DrawingEngine.h"
#include "drawing/FigureStream.h"
#include "drawing/files/DrawingRecordReader.h"
#include "shell/GameState.h"
#include "support/TestRig.h"

namespace garmentia::bench {
namespace {

using Pairs = std::vector<std::pair<int, int>>;

// Pairs that set the brush up, then a body repeated to the end of the item. `Before` is a
// drawing replayed ahead of it, whose state that no reset touches carries over.
struct HostileCase {
    std::string Name;
    Pairs Setup;
    Pairs Body;
    Pairs Before = {};
};

constexpr int Huge = 32767;

Pairs Brush(int shape, int density) {
    return {{-249, shape}, {-250, density}};
}

Pairs Joined(Pairs first, const Pairs& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::string Named(std::initializer_list<int> values) {
    std::string name;
    for (const int value : values)
        name += (name.empty() ? "" : "_") + std::to_string(value);
    return name;
}

Pairs EllipseStamps(int brush, int radius, std::pair<int, int> aspect) {
    return {{-73, brush}, {radius, 0}, {aspect.first, aspect.second}};
}

// Rings stamped over brushes and radii about the screen's size, round and flat either way:
// there a ring's rows and the brush's pair in the most ways, and the spread leaves holes and
// corners open, so a row holds several stretches that reach no edge. The round brush and the
// diamond cost most; the other shapes are spread band by band.
void AddEllipseFamily(std::vector<HostileCase>& cases) {
    const Pairs aspects = {{1, 1}, {46, 60}, {4, 1}};
    for (const int shape : {1, 7})
        for (const int brush : {3000, 1000, 300, 100, 30})
            for (const int radius : {1500, 500, 200, 100})
                for (const auto& aspect : aspects)
                    cases.push_back(
                        {"ellipses_" + Named({shape, brush, radius, aspect.first, aspect.second}),
                         Joined(Brush(shape, 100), {{320, 175}}),
                         EllipseStamps(brush, radius, aspect)});
    for (const int shape : {2, 3, 4, 5, 6})
        for (const int brush : {3000, 1000, 300})
            for (const int radius : {1500, 500, 200})
                for (const auto& aspect : aspects)
                    cases.push_back(
                        {"ellipses_" + Named({shape, brush, radius, aspect.first, aspect.second}),
                         Joined(Brush(shape, 100), {{320, 175}}),
                         EllipseStamps(brush, radius, aspect)});
}

// A drawing that applied a negative density leaves its stagger step behind: an item that
// asks for the same density again is not looked up anew, so its lines stay solid and still
// stagger by the old step. One that asks for none keeps the old drawing's offset on every
// line.
void AddCarriedStaggerFamily(std::vector<HostileCase>& cases) {
    for (const int shape : {2, 3, 4, 5})
        for (const int density : {-50, -10})
            for (const int size : {Huge, 300, 100, 40}) {
                const std::string brush = Named({shape, density, size});
                const Pairs set = Brush(shape, density);
                const Pairs before = {{-249, shape}, {-250, density}, {0, 0}, {-32, 1}, {1, 0}};
                for (const int extent : {Huge, Display::LastX})
                    cases.push_back({"carried_boxes_" + brush + "_" + std::to_string(extent),
                                     Joined(set, {{-247, extent}, {-248, extent}, {300, 100}}),
                                     {{-82, size}},
                                     before});
                cases.push_back({"carried_far_boxes_" + brush,
                                 Joined(set, {{-247, Huge}, {-248, 2000}, {0, -1000}}),
                                 {{-82, size}},
                                 before});
                cases.push_back({"carried_cross_strokes_" + brush,
                                 Joined(set, {{300, -32768}, {-32, size}}),
                                 {{340, 32767}, {300, -32768}},
                                 before});
                if (density != -50) continue;
                cases.push_back({"carried_offset_boxes_" + Named({shape, size}),
                                 {{-249, shape}, {-247, Huge}, {-248, Huge}, {300, 100}},
                                 {{-82, size}},
                                 before});
            }
}

std::vector<HostileCase> HostileCases() {
    std::vector<HostileCase> cases;
    const auto add = [&](std::string name, Pairs setup, Pairs body) {
        cases.push_back({std::move(name), std::move(setup), std::move(body)});
    };
    for (int shape = 1; shape <= 7; ++shape)
        for (const int density : {100, -50}) {
            const std::string brush = std::to_string(shape) + "_" + std::to_string(density);
            const Pairs set = Brush(shape, density);
            // Strokes crossing the screen from far above to far below, and along it.
            add("cross_strokes_" + brush, Joined(set, {{300, -32768}, {-32, Huge}}),
                {{340, 32767}, {300, -32768}});
            add("long_strokes_" + brush, Joined(set, {{0, 175}, {-32, Huge}}),
                {{32767, 170}, {0, 180}});
            // Rings through the screen: centred far right, and centred on it.
            add("edge_ellipses_" + brush, Joined(set, {{32767, 175}}),
                {{-73, Huge}, {Huge, 0}, {46, 60}});
            add("centred_ellipses_" + brush, Joined(set, {{320, 175}}),
                {{-73, Huge}, {16000, 0}, {46, 60}});
            // Boxes whose sides cross the screen.
            add("boxes_" + brush, Joined(set, {{-247, Huge}, {-248, Huge}, {300, -16000}}),
                {{-82, Huge}});
            add("small_brush_boxes_" + brush,
                Joined(set, {{-247, Huge}, {-248, -32768}, {300, 16000}}), {{-82, 47}});
        }
    // Staggered, styled line brushes of a few dozen lines (their copies' stretches end on the
    // screen) and of a dozen (too few to close the style's gaps).
    for (const int shape : {2, 3, 4, 5})
        for (const int size : {47, 13}) {
            const std::string brush = std::to_string(shape) + "_-50_" + std::to_string(size);
            const Pairs set = Brush(shape, -50);
            add("cross_strokes_" + brush, Joined(set, {{300, -32768}, {-32, size}}),
                {{340, 32767}, {300, -32768}});
            add("boxes_" + brush, Joined(set, {{-247, Huge}, {-248, Huge}, {300, -16000}}),
                {{-82, size}});
        }
    // Strokes whose spread's edge crosses the screen: far off, a round or diamond brush's
    // curved edge just reaches in, and a row's end is decided by a stroke row far from it.
    add("round_edge_strokes", Joined(Brush(1, 100), {{31993, -20000}, {-32, Huge}}),
        {{7993, 20000}, {31993, -20000}});
    add("round_edge_slant_strokes", Joined(Brush(1, 100), {{31993, 20349}, {-32, Huge}}),
        {{7993, -19651}, {31993, 20349}});
    add("diamond_edge_strokes", Joined(Brush(7, 100), {{31922, -15000}, {-32, Huge}}),
        {{1922, 15000}, {31922, -15000}});
    // Rings whose spread's edge crosses the screen.
    add("round_edge_ellipses", Joined(Brush(1, 100), {{32703, 175}}),
        {{-73, Huge}, {16000, 0}, {1, 1}});
    add("round_edge_flat_ellipses", Joined(Brush(1, 100), {{32703, 175}}),
        {{-73, Huge}, {16000, 0}, {46, 60}});
    add("discs", {{320, 175}}, {{-13, Huge}});
    add("fills", {{320, 175}}, {{-80, 0}, {1, 15}, {-80, 0}, {2, 15}});
    add("tile_fills", {{320, 175}}, {{-280, 0}, {1, 15}, {-280, 0}, {2, 15}});
    add("pauses", {}, {{-290, 50}}); // held to five seconds of game time in all
    AddEllipseFamily(cases);
    AddCarriedStaggerFamily(cases);
    return cases;
}

DrawingSlot ItemOf(const Pairs& setup, const Pairs& body) {
    DrawingSlot slot{};
    slot[0] = {MaxRecordPairs, 0};
    for (int entry = 1; entry <= MaxRecordPairs; ++entry) {
        const std::size_t index = static_cast<std::size_t>(entry - 1);
        const auto [x, y] =
            index < setup.size() ? setup[index] : body[(index - setup.size()) % body.size()];
        slot[static_cast<std::size_t>(entry)] = {static_cast<std::int16_t>(x),
                                                 static_cast<std::int16_t>(y)};
    }
    return slot;
}

// A figure file of exactly `bytes` bytes: the setup, then the body as often as it fits.
std::string FigureOf(const HostileCase& hostile, std::size_t bytes) {
    std::string text = "Hostile\r\n1,2,639,349,\"Spare\",\"Spare\"\r\n";
    const std::string end = "-30,-30,<END>\r\n";
    const auto pairText = [](std::pair<int, int> pair) {
        return std::to_string(pair.first) + "," + std::to_string(pair.second) + ",";
    };
    for (const auto& pair : hostile.Setup)
        text += pairText(pair);
    for (std::size_t k = 0;; ++k) {
        const std::string next = pairText(hostile.Body[k % hostile.Body.size()]);
        if (text.size() + next.size() + end.size() > bytes) break;
        text += next;
    }
    text.append(bytes - text.size() - end.size(), ' ');
    return text + end;
}

void PrepareRig(TestRig& rig) {
    rig.ShowGraphicsScreen();
    rig.state.TileStrings[1] = std::string("\xAA\x55\x00\xFF\x55\xAA\xFF\x00", 8);
    rig.state.TileStrings[2] = std::string("\x0F\xF0\x33\xCC", 4);
}

// The drawing before: its few pairs cost nothing beside the case.
void ReplayBefore(TestRig& rig, const HostileCase& hostile) {
    if (hostile.Before.empty()) return;
    DrawingSlot slot{};
    slot[0] = {static_cast<std::int16_t>(hostile.Before.size()), 0};
    for (std::size_t k = 0; k < hostile.Before.size(); ++k)
        slot[k + 1] = {static_cast<std::int16_t>(hostile.Before[k].first),
                       static_cast<std::int16_t>(hostile.Before[k].second)};
    ResetDrawingState(rig.state);
    ReplayStoredDrawing(rig.state, rig.services, slot);
}

void ReplayHostileItem(benchmark::State& benchState, const HostileCase& hostile) {
    TestRig rig;
    PrepareRig(rig);
    const DrawingSlot slot = ItemOf(hostile.Setup, hostile.Body);
    for (auto _ : benchState) {
        ReplayBefore(rig, hostile);
        ResetDrawingState(rig.state);
        ReplayStoredDrawing(rig.state, rig.services, slot);
        benchmark::DoNotOptimize(rig.services.Screen.ReadPoint({200, 150}));
    }
}

void ReplayHostileFigure(benchmark::State& benchState, const HostileCase& hostile) {
    TestRig rig;
    PrepareRig(rig);
    rig.files.Files["GARMGRBA.DWG"] = FigureOf(hostile, LargestFigureFileBytes);
    for (auto _ : benchState) {
        ReplayBefore(rig, hostile);
        ResetDrawingState(rig.state);
        const ErrorTrap trap(rig.state);
        rig.services.Files.Open(1, "GARMGRBA.DWG", FileMode::Input, LargestFigureFileBytes);
        benchmark::DoNotOptimize(StreamFigureDrawing(rig.state, rig.services, 1));
        rig.services.Files.Close(1);
    }
}

const std::vector<HostileCase>& Cases() {
    static const std::vector<HostileCase> cases = HostileCases();
    return cases;
}

// The goals take each case's median of five short runs: a moment's load from elsewhere on
// the machine then moves no goal. A run of the costliest cases is one replay.
void Repeated(benchmark::internal::Benchmark* bench) {
    bench->Unit(benchmark::kMillisecond)->MinTime(0.05)->Repetitions(5)->ReportAggregatesOnly(true);
}

const std::string ItemPrefix = "BM_HostileItem/", FigurePrefix = "BM_HostileFigure/";
const std::string RepeatedSuffix = "/min_time:0.050/repeats:5"; // what Repeated names

const int registered = [] {
    for (const HostileCase& hostile : Cases()) {
        benchmark::RegisterBenchmark((ItemPrefix + hostile.Name).c_str(), ReplayHostileItem,
                                     hostile)
            ->Apply(Repeated);
        benchmark::RegisterBenchmark((FigurePrefix + hostile.Name).c_str(), ReplayHostileFigure,
                                     hostile)
            ->Apply(Repeated);
    }
    return 0;
}();

double WorstMillis(const Results& results, const std::string& prefix) {
    double worst = 0.0;
    for (const HostileCase& hostile : Cases())
        worst = std::max(worst, results.Nanos(prefix + hostile.Name + RepeatedSuffix) / 1e6);
    return worst;
}

const int itemGoal =
    RegisterGoal({"worst_hostile_item_of_1999_pairs_ms", 100.0,
                  [](const Results& results) { return WorstMillis(results, ItemPrefix); }});
const int figureGoal =
    RegisterGoal({"worst_accepted_figure_ms", 1000.0,
                  [](const Results& results) { return WorstMillis(results, FigurePrefix); }});

} // namespace
} // namespace garmentia::bench
