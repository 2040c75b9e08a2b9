// The pointer image file through the bit-image load and the whole pointer set-up: any bytes
// either give the cut images or end the game with its one-line report.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzRig.h"
#include "input/PointerImages.h"
#include "shell/ErrorTrap.h"

using namespace garmentia;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzRig rig;
    rig.Files.Files[PointerImageFile] = std::string(reinterpret_cast<const char*>(data), size);
    try {
        SetUpPointerImages(rig.State, rig.Services);
    } catch (const GameEnded& ended) {
        if (ended.ExitStatus != 1 || std::string(ended.what()).rfind("GARMCSR.GRH: ", 0) != 0)
            __builtin_trap();
        return 0;
    }
    // A sheet that passed must have given pointers and icons of their sizes.
    if (rig.State.PointerImage.Width() != PointerWidth ||
        rig.State.EmptyIconImage.Width() != IconSize)
        __builtin_trap();
    return 0;
}
