// The closet data file as the game meets it: any bytes are read as GARMENT.DAT; the reader
// either returns or ends the game through its exit, and an accepted file is drawn, title
// drawing included.
#include "FuzzRig.h"
#include "closet/ClosetData.h"
#include "closet/DrawCloset.h"
#include "drawing/DrawingEngine.h"
#include "shell/ErrorTrap.h"

using namespace garmentia;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzRig rig;
    rig.files.Files[std::string(ClosetDataFileName)] = InputText(data, size);
    GameState& state = rig.state;
    try {
        ResetDrawingState(state, state.ErrorCode);
        ErrorTrapOn(state);
        ReadClosetData(state, rig.services);
    } catch (const GameEnded&) {
        return 0;
    }
    if (state.ErrorTrapOn) Broken("the reader turns the trap off");
    for (ImageBlock& icon : state.FigureIcons)
        rig.services.Screen.GetImage({0, 0}, {40, 40}, icon);
    ErrorTrapOn(state);
    DrawCloset(state, rig.services);
    ResetDrawingState(state, state.ErrorCode);
    state.FigureX = 158;
    ReplayStoredDrawing(state, rig.services, state.DrawingStore[0]);
    return 0;
}
