#pragma once
// The test rig with a clock that runs fast, for the fuzz targets.
#include "support/TestRig.h"

namespace garmentia {

struct FuzzRig : TestRig {
    FuzzRig() {
        backend.YieldStepSeconds = 5.0; // a drawing's longest pause passes in a few steps
        ShowGraphicsScreen();
    }
};

} // namespace garmentia
