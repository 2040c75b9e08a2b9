// A figure drawing file taken down to the stage as the game does it: streamed pair by pair
// through the drawing engine, extra pairs read from the file. Whatever it holds, the figure
// stands on the stage afterwards as the side's stage image.
#include <string>

#include "FuzzRig.h"
#include "drawing/StageFigures.h"
#include "input/PointerImages.h"
#include "shell/GameState.h"

using namespace garmentia;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzRig rig;
    GameState& state = rig.state;
    rig.files.Files[FigureFileName(true, 1)] = InputText(data, size);
    rig.services.Screen.GetImage(EmptyIconPlace,
                                 {EmptyIconPlace.X + IconSize - 1, EmptyIconPlace.Y + IconSize - 1},
                                 state.EmptyIconImage);
    state.SoundLevel = 0.0f;
    state.GFigure = 1;
    state.FigureX = GFigureX;
    TakeFigure(state, rig.services);
    if (state.GStageImage.Width() != StageWidth || state.GStageImage.Height() != StageHeight)
        Broken("the stage image is taken whatever the file held");
    return 0;
}
