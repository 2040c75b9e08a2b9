#pragma once
// The way into the artist mode: the paint panel is built out of sight on the draw page
// over a copy of the picture shown, then shown, and both pages hold it.
#include "closet/ClosetState.h"
#include "platform/ScreenServices.h"

namespace garmentia::artist {

// Puts the pointer at its start in the current-paint box (the mouse too, when there is
// one), beeps, and exchanges the page variables: from here on `first` names the checkpoint
// page and `second` the working page, which is shown and drawn on.
void EnterArtistMode(ClosetState& state, ScreenServices& services, int& x, int& y, int& first,
                     int& second);

} // namespace garmentia::artist
