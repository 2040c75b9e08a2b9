// The bit-image load on its own, then the pointer image file through the whole pointer
// set-up: any bytes either give the cut images or end the game with its one-line report.
#include <string>

#include "FuzzRig.h"
#include "common/ErrorTrap.h"
#include "input/PointerImages.h"
#include "platform/Errors.h"

using namespace garmentia;

namespace {

// A loaded block is put on the screen as the game would, which must take any header.
void LoadAndShow(FuzzRig& rig) {
    ImageBlock block(ImageSheetCapacityBytes);
    if (rig.services.LoadBitImage(PointerImageFile, block) != NoError) return;
    if (block.Words.size() * 2 < ImageSheetCapacityBytes) Broken("the load shrank the block");
    rig.services.Screen.PutImage(SheetOrigin, block, RasterOp::Xor);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzRig rig;
    rig.files.Files[PointerImageFile] = InputText(data, size);
    LoadAndShow(rig);
    rig.ShowGraphicsScreen();
    try {
        SetUpPointerImages(rig.state, rig.services);
    } catch (const GameEnded& ended) {
        if (ended.ExitStatus != 1 || std::string(ended.what()).rfind("GARMCSR.GRH: ", 0) != 0)
            Broken("a bad sheet ends the game with status 1 and a report naming the file");
        return 0;
    }
    if (rig.state.PointerImage.Width() != PointerWidth ||
        rig.state.EmptyIconImage.Width() != IconSize)
        Broken("an accepted sheet gives pointers and icons of their sizes");
    return 0;
}
