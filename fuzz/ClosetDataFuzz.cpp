// The closet data file as the game meets it: any bytes are read as GARMENT.DAT; the reader
// either reads it or says why the game must end, and an accepted file is drawn, title
// drawing included.
#include "FuzzRig.h"
#include "closet/ClosetData.h"
#include "closet/DrawCloset.h"
#include "common/ErrorTrap.h"
#include "drawing/DrawingEngine.h"
#include "shell/GameState.h"

using namespace garmentia;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzRig rig;
    rig.files.Files[std::string(ClosetDataFileName)] = InputText(data, size);
    GameState& state = rig.state;
    ResetDrawingState(state);
    if (!ReadClosetData(state, rig.services)) {
        if (state.MessageText.empty()) Broken("a file the game cannot use comes with its message");
        return 0;
    }
    for (ImageBlock& icon : state.FigureIcons)
        rig.services.Screen.GetImage({0, 0}, {40, 40}, icon);
    const ErrorTrap trap(state); // whatever was read is drawn, failing draws included
    DrawCloset(state, rig.services);
    ResetDrawingState(state);
    state.FigureX = 158;
    ReplayStoredDrawing(state, rig.services, state.DrawingStore[0]);
    return 0;
}
