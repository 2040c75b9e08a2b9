/*
 * Goes back by exchanging the pages, so the checkpoint's picture appears at once; the copy then
 * overwrites the discarded work, which a second whoops cannot bring back.
 */
#include "artist/Whoops.h"

#include <utility>

#include "common/ErrorTrap.h"
#include "drawing/BeepSweep.h"

namespace garmentia::artist {

void Whoops(ClosetState& state, ScreenServices& services, int& checkpointPage, int& workingPage) {
    float sweepStep = 10.0f;
    SweepSound(state, services, state.SoundLevel, sweepStep);
    std::swap(checkpointPage, workingPage);
    Guard(state, services.Screen.SetGraphicsMode(workingPage, workingPage));
    Guard(state, services.Screen.CopyPage(workingPage, checkpointPage));
    services.Screen.ResetViewport();
}

} // namespace garmentia::artist
