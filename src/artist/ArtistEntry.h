#pragma once
// The way into the artist mode: the paint panel is built out of sight on the draw page
// over a copy of the picture shown, then shown, and both pages hold it.
#include "artist/ArtistPages.h"
#include "closet/ClosetState.h"
#include "platform/ScreenServices.h"

namespace garmentia::artist {

// Puts the mouse at StartPointer, the start in the current-paint box (when there is a
// mouse), and beeps. The page shown on entry becomes the checkpoint page, the one drawn on
// the working page.
ArtistPages EnterArtistMode(ClosetState& state, ScreenServices& services, int drawPage,
                            int showPage);

} // namespace garmentia::artist
