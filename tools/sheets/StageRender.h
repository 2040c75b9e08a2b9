#pragma once
// Putting figures and garments from the data files onto the stage through the game's own
// reader and drawing engine. Header-only, so the contact-sheet tool and the data checks in
// the tests share it.
#include <iostream>
#include <string>
#include <vector>

#include "drawing/DrawingEngine.h"
#include "drawing/StageFigures.h"
#include "drawing/files/DrawingRecordReader.h"
#include "drawing/files/TileStrings.h"
#include "platform/Errors.h"
#include "platform/ScreenServices.h"
#include "shell/GameState.h"

namespace garmentia::stage {

struct StageSide {
    int FigureX;
    Point TopLeft, BottomRight;
};

inline constexpr StageSide GSide{GFigureX, GStageTopLeft, StageBottomRight(GStageTopLeft)};
inline constexpr StageSide BSide{BFigureX, BStageTopLeft, StageBottomRight(BStageTopLeft)};

using garmentia::StoredDrawing;

// Every record of a drawing file. The data files hold no stray items, so they count as a
// failure here (IllegalFunctionCall); otherwise the error number of the first failing read.
inline int ReadDrawingFile(ScreenServices& services, const std::string& fileName,
                           std::vector<StoredDrawing>& drawings) {
    constexpr int FileNumber = 1;
    GameState scratch; // the extents of the records are of no interest here
    int strayItems = 0;
    const int error = garmentia::ReadDrawingFile(scratch, services.Files, FileNumber, fileName,
                                                 drawings, strayItems);
    if (error != NoError) return error;
    return strayItems != 0 ? IllegalFunctionCall : NoError;
}

// Loads GARMENT.PAL into the state and the screen's palette.
inline void LoadPaletteAndTiles(GameState& state, ScreenServices& services) {
    std::string folder, fileName(TileFileName);
    LoadTileStrings(state, services, folder, fileName);
    std::array<int, 16> colours{};
    for (std::size_t entry = 0; entry < colours.size(); ++entry)
        colours[entry] = state.PaletteMap[entry];
    services.Screen.SetPalette(colours);
}

// The same, saying on the standard error what went wrong; false then.
inline bool LoadPaletteAndTilesOrSay(GameState& state, ScreenServices& services,
                                     const char* toolName) {
    LoadPaletteAndTiles(state, services);
    if (state.MessageText.empty()) return true;
    std::cerr << toolName << ": " << state.MessageText << "\n";
    return false;
}

// Replays a stored drawing on a side, as the game draws a figure or a garment.
inline void DrawOnSide(GameState& state, ScreenServices& services, const StageSide& side,
                       const DrawingSlot& slot) {
    ResetDrawingState(state);
    state.FigureX = side.FigureX;
    ReplayStoredDrawing(state, services, slot);
}

// Paints the whole page `outside` and the stage of the side `inside`.
inline void PrepareStage(ScreenServices& services, const StageSide& side, int outside, int inside) {
    services.Screen.FilledBox({0, 0}, {Display::Width - 1, Display::Height - 1}, outside);
    services.Screen.FilledBox(side.TopLeft, side.BottomRight, inside);
}

} // namespace garmentia::stage
