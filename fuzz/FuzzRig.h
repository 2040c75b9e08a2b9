#pragma once
// Files in memory, a screen and a clock that runs fast, for the fuzz targets.
#include "platform/ScreenServices.h"
#include "shell/GameState.h"
#include "support/FailingFileLayer.h"
#include "support/FakeBackend.h"

namespace garmentia {

struct FuzzRig {
    FakeBackend Backend;
    FailingFileLayer Files;
    ScreenServices Services{Backend, Files};
    GameState State;

    FuzzRig() {
        Backend.YieldStepSeconds = 5.0; // a drawing's longest pause passes in a few steps
        Services.Screen.SetGraphicsMode(0, 0);
    }
};

} // namespace garmentia
