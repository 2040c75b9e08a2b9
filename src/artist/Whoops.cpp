/*
 * Undoes painting by swapping the page roles, so the untouched checkpoint is shown at once.
 */
#include "artist/Whoops.h"

#include <utility>

#include "common/ErrorTrap.h"
#include "drawing/BeepSweep.h"

namespace garmentia::artist {

ArtistPages Whoops(ClosetState& state, ScreenServices& services, ArtistPages pages) {
    float sweepStep = 10.0f;
    SweepSound(state, services, state.SoundLevel, sweepStep);
    std::swap(pages.Checkpoint, pages.Working);
    Guard(state, services.Screen.SetGraphicsMode(pages.Working, pages.Working));
    // Without this copy the new checkpoint page would still hold the discarded painting, and a
    // second whoops would bring it back.
    Guard(state, services.Screen.CopyPage(pages.Working, pages.Checkpoint));
    services.Screen.ResetViewport();
    return pages;
}

} // namespace garmentia::artist
