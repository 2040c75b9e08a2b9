#pragma once
// The drawings' part of the game state: the drawing store and what its slots hold, the tile
// patterns, the figures on the stage and the images behind them, and the engine.
#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "drawing/ClothingKinds.h"
#include "drawing/EngineState.h"
#include "library/LibraryState.h"
#include "platform/Display.h"
#include "platform/FileLayer.h"

namespace garmentia {

inline constexpr int DrawingSlots = 10;
inline constexpr int DrawingSlotEntries = 2001; // entry 0 count, 1..2000 pairs
using DrawingPair = std::array<std::int16_t, 2>;
using DrawingSlot = std::array<DrawingPair, DrawingSlotEntries>;
using DrawingStoreTable = std::array<DrawingSlot, DrawingSlots>;

// An import the merge refused, and why; it is not read again while its file stays as it was.
struct RefusedImport {
    FileStamp Stamp;
    std::string Cause;
};

struct DrawingState : LibraryState {
    int ExtentX = Display::LastX, ExtentY = Display::LastY;
    int FigureX = 0;
    int GFigure = 0, BFigure = 0;
    DrawingStoreTable DrawingStore{};
    std::array<std::string, DrawingSlots> SlotNames{};
    std::array<bool, KindCount + 1> KindScanned{};       // indexed by kind 1-14
    std::map<std::string, RefusedImport> RefusedImports; // by import file name
    std::array<std::string, 11> TileStrings{};
    int CurrentTile = 0;
    ImageBlock EmptyStageImage{18000}, GStageImage{18000}, BStageImage{18000};
    EngineState Drawing;
    // While a redraw replays several drawings, they share one pause budget (RedrawPauses.h).
    bool PausesShared = false;
};

} // namespace garmentia
