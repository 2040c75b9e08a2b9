#pragma once
// The artist mode: a paint panel on the right, picks and flood fills on the picture, a
// checkpoint to go back to, and the closet's right part repainted at the end.
#include "closet/ClosetState.h"
#include "platform/Display.h"
#include "platform/ScreenServices.h"

namespace garmentia {

// Where the mode leaves the pointer, and the page variables: the page to draw on and the
// page shown (and drawn on). Entry and finish each exchange them, and so does every
// whoops.
struct ArtistOutcome {
    Point Pointer;
    int DrawPage = 0;
    int ShowPage = 0;
};

// drawPage, showPage: the page to draw on and the page shown on entry. The pointer starts
// in the current-paint box, wherever it was before.
ArtistOutcome ArtistMode(ClosetState& state, ScreenServices& services, int drawPage, int showPage);

} // namespace garmentia
