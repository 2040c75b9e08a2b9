/*
 * Brings up artist mode by drawing the paint panel, settling on one working page, copying it to a
 * checkpoint page and handing both page numbers back to the caller.
 */
#include "artist/ArtistEntry.h"

#include "artist/ArtistGeometry.h"
#include "artist/PaintPanel.h"
#include "common/ErrorTrap.h"
#include "drawing/BeepSweep.h"
#include "input/MouseDriver.h"

namespace garmentia::artist {

ArtistPages EnterArtistMode(ClosetState& state, ScreenServices& services, int drawPage,
                            int showPage) {
    Display& screen = services.Screen;
    Guard(state, screen.SetGraphicsMode(drawPage, showPage));
    Guard(state, screen.CopyPage(showPage, drawPage));
    screen.ResetViewport();
    const ArtistPages pages{showPage, drawPage};
    DrawPaintPanel(state, services);
    // The same page is passed for drawing and showing, so later strokes appear at once.
    Guard(state, screen.SetGraphicsMode(pages.Working, pages.Working));
    // Runs last of the page steps, so the checkpoint starts out equal to the finished working
    // page.
    Guard(state, screen.CopyPage(pages.Working, pages.Checkpoint));
    TripleBeep(state, services, state.SoundLevel);
    if (state.MousePresent != 0) MouseSetPosition(state, services, StartPointer.X, StartPointer.Y);
    return pages;
}

} // namespace garmentia::artist
