// The tile strings file, then a tile fill with every pattern it left.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzRig.h"
#include "drawing/DrawingEngine.h"
#include "drawing/files/TileStrings.h"
#include "shell/GameState.h"

using namespace garmentia;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzRig rig;
    std::string folder, fileName(TileFileName);
    rig.files.Files[fileName] = std::string(reinterpret_cast<const char*>(data), size);
    GameState& state = rig.state;
    LoadTileStrings(state, rig.services, folder, fileName);
    // Each pattern fills a small boxed square, so a run stays quick.
    for (int tile = 0; tile <= 11; ++tile) {
        const int left = tile * 20;
        rig.services.Screen.Box({left, 0}, {left + 15, 15}, 15);
        DrawingSlot slot{};
        slot[0] = {2, 0};
        slot[1] = {static_cast<std::int16_t>(left + 5), 5};
        slot[2] = {-280, 0};
        slot[3] = {static_cast<std::int16_t>(tile), 15};
        ReplayStoredDrawing(state, rig.services, slot);
    }
    return 0;
}
