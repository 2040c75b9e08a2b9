// Drawing files as the game meets them: the input is an item drawing file and, after a
// 0xFF byte, an import file. It is loaded (merged and rewritten), loaded again once
// scanned, replayed from the store, and streamed as a figure file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzRig.h"
#include "drawing/DrawingEngine.h"
#include "drawing/FigureStream.h"
#include "drawing/LoadItemDrawing.h"
#include "shell/ErrorTrap.h"

using namespace garmentia;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\xFF');
    FuzzRig rig;
    rig.files.Files["PURSES.DWG"] = input.substr(0, split);
    if (split != std::string::npos) rig.files.Files["PURSES4A.DWG"] = input.substr(split + 1);
    GameState& state = rig.state;
    int kind = 1, status = 0;
    // Items from -1 to 11: callers pass 0-9, but nothing may break outside that.
    int item = size > 0 ? data[0] % 13 - 1 : 0;
    LoadItemDrawing(state, rig.services, kind, item, state.TitleText, status);
    ResetDrawingState(state, state.ErrorCode);
    state.FigureX = 158;
    const std::size_t slot = static_cast<std::size_t>(std::clamp(item, 0, DrawingSlots - 1));
    ReplayStoredDrawing(state, rig.services, state.DrawingStore[slot]);
    item = size > 1 ? data[1] % 13 - 1 : 0;
    LoadItemDrawing(state, rig.services, kind, item, state.TitleText, status);

    ResetDrawingState(state, state.ErrorCode);
    ErrorTrapOn(state);
    if (!rig.services.Files.Open(1, "PURSES.DWG", FileMode::Input))
        StreamFigureDrawing(state, rig.services, 1);
    rig.services.Files.Close(1);
    return 0;
}
