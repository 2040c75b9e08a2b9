// The closet data file as the game meets it: any bytes are read as GARMENT.DAT; the reader
// either returns or ends the game through its exit, and an accepted file is drawn.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzRig.h"
#include "closet/ClosetData.h"
#include "closet/DrawCloset.h"
#include "shell/ErrorTrap.h"

using namespace garmentia;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzRig rig;
    rig.Files.Files["GARMENT.DAT"] = std::string(reinterpret_cast<const char*>(data), size);
    GameState& state = rig.State;
    try {
        ErrorTrapOn(state);
        ReadClosetData(state, rig.Services);
    } catch (const GameEnded&) {
        return 0;
    }
    for (ImageBlock& icon : state.FigureIcons)
        rig.Services.Screen.GetImage({0, 0}, {40, 40}, icon);
    ErrorTrapOn(state);
    DrawCloset(state, rig.Services);
    return 0;
}
