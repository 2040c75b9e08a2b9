/*
 * Leaves two pages holding the same picture with the panel on it, so that a whoops before the
 * first pick already has a checkpoint to return to.
 */
#include "artist/ArtistEntry.h"

#include <utility>

#include "artist/ArtistGeometry.h"
#include "artist/PaintPanel.h"
#include "common/ErrorTrap.h"
#include "drawing/BeepSweep.h"
#include "input/MouseDriver.h"

namespace garmentia::artist {

void EnterArtistMode(ClosetState& state, ScreenServices& services, int& x, int& y, int& first,
                     int& second) {
    Display& screen = services.Screen;
    x = StartPointer.X;
    y = StartPointer.Y;
    Guard(state, screen.SetGraphicsMode(first, second));
    Guard(state, screen.CopyPage(second, first));
    screen.ResetViewport();
    // Only the names change here: drawing still goes to the page made active above, now called
    // second, so the panel is built there unseen.
    std::swap(first, second);
    DrawPaintPanel(state, services);
    Guard(state, screen.SetGraphicsMode(second, second));
    Guard(state, screen.CopyPage(second, first));
    TripleBeep(state, services, state.SoundLevel);
    if (state.MousePresent != 0) MouseSetPosition(state, services, x, y);
}

} // namespace garmentia::artist
