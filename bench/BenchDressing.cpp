// Dressing a figure as the player does it, command by command through the closet dispatch:
// opening a compartment, taking a figure from its file, getting an item whose kind is
// already loaded once, putting one garment away from a fully dressed figure, and the redraw
// of the room with both figures fully dressed.
#include <benchmark/benchmark.h>

#include <string>

#include "Goals.h"
#include "closet/ClosetCommands.h"
#include "closet/ClosetData.h"
#include "common/ErrorTrap.h"
#include "drawing/ClothingKinds.h"
#include "drawing/StageFigures.h"
#include "drawing/files/TileStrings.h"
#include "shell/GameState.h"
#include "support/DataFolderFiles.h"
#include "support/TestRig.h"

namespace garmentia::bench {
namespace {

// The data folder in memory, a graphics screen and a silent game.
struct Room : TestRig {
    Room() {
        CopyDataFolder(files);
        ShowGraphicsScreen();
        std::string where, name(TileFileName);
        LoadTileStrings(state, services, where, name);
        state.SoundLevel = 0.0f;
    }

    void Command(const char* letter, int x, int y) {
        state.CommandLetter = letter;
        state.KeyCode = state.KeyLetter = letter[0];
        state.PointerX = x;
        state.PointerY = y;
        RunClosetDispatch(state, services);
    }
};

// Where item i of the hanging compartment on text row `row` is filled.
int HangerX(int firstX, int item) {
    return firstX + 9 * item + 3;
}
int HangerY(int row) {
    return 8 * row + 7;
}

void BM_OpenCompartment(benchmark::State& benchState) {
    Room room;
    for (auto _ : benchState) {
        room.Command("O", 60, 75); // the jackets
        benchState.PauseTiming();
        room.Command("C", 60, 75);
        benchState.ResumeTiming();
    }
}
BENCHMARK(BM_OpenCompartment)->Unit(benchmark::kMillisecond);

void BM_TakeFigure(benchmark::State& benchState) {
    Room room;
    for (auto _ : benchState) {
        room.Command("G", 140, 20); // G figure 1 from GARMGRBA.DWG
        benchState.PauseTiming();
        room.Command("P", 140, 20);
        benchState.ResumeTiming();
    }
}
BENCHMARK(BM_TakeFigure)->Unit(benchmark::kMillisecond);

void BM_GetItemLoaded(benchmark::State& benchState) {
    Room room;
    room.Command("G", 140, 20);
    room.Command("O", 60, 75);
    const int x = HangerX(16, 2), y = HangerY(8);
    room.Command("G", x, y); // the first load of the jackets
    for (auto _ : benchState) {
        benchState.PauseTiming();
        room.state.GWorn = WornList{};
        benchState.ResumeTiming();
        room.Command("G", x, y);
    }
}
BENCHMARK(BM_GetItemLoaded)->Unit(benchmark::kMillisecond);

// The G figure wears one of each of its eight kinds; the purse is put away, seven remain.
void BM_PutAwaySevenLeft(benchmark::State& benchState) {
    Room room;
    room.Command("G", 140, 20);
    GameState& state = room.state;
    for (int kind = 1; kind <= 8; ++kind)
        state.GWorn.Rows[static_cast<std::size_t>(kind)] = {kind, kind % 5};
    state.GWorn.Count = 8;
    room.Command("O", 60, 25); // the purses
    const WornList dressed = state.GWorn;
    for (auto _ : benchState) {
        benchState.PauseTiming();
        state.GWorn = dressed;
        benchState.ResumeTiming();
        room.Command("P", 60, 25);
    }
}
BENCHMARK(BM_PutAwaySevenLeft)->Unit(benchmark::kMillisecond);

// Both figures wear one of each kind of their side; "W" builds the room and both anew.
void BM_RedrawTwoDressed(benchmark::State& benchState) {
    Room room;
    if (!ReadClosetData(room.state, room.services))
        throw std::runtime_error(room.state.MessageText);
    room.Command("G", 140, 20); // G figure 1
    room.Command("G", 490, 20); // B figure 1
    GameState& state = room.state;
    for (int kind = 1; kind <= HatsKind; ++kind) // kinds 1-8, the hats last
        state.GWorn.Rows[static_cast<std::size_t>(kind)] = {kind, kind % 5};
    state.GWorn.Count = HatsKind;
    for (int kind = HatsKind; kind <= KindCount; ++kind) // the hats first
        state.BWorn.Rows[static_cast<std::size_t>(kind - HatsKind + 1)] = {kind, 5 + kind % 5};
    state.BWorn.Count = KindCount - HatsKind + 1;
    for (auto _ : benchState)
        RunRedrawCommand(state, room.services);
}
BENCHMARK(BM_RedrawTwoDressed)->Unit(benchmark::kMillisecond);

double Millis(const Results& results, const char* name) {
    return results.Nanos(name) / 1e6;
}

const int openGoal = RegisterGoal({"open_compartment_ms", 1.0, [](const Results& results) {
                                       return Millis(results, "BM_OpenCompartment");
                                   }});
const int takeGoal = RegisterGoal({"take_figure_ms", 5.0, [](const Results& results) {
                                       return Millis(results, "BM_TakeFigure");
                                   }});
const int getGoal = RegisterGoal({"get_item_loaded_ms", 2.0, [](const Results& results) {
                                      return Millis(results, "BM_GetItemLoaded");
                                  }});
const int redrawGoal =
    RegisterGoal({"redraw_two_dressed_figures_ms", 40.0,
                  [](const Results& results) { return Millis(results, "BM_RedrawTwoDressed"); }});
const int putGoal = RegisterGoal({"put_away_seven_left_ms", 20.0, [](const Results& results) {
                                      return Millis(results, "BM_PutAwaySevenLeft");
                                  }});

} // namespace
} // namespace garmentia::bench
