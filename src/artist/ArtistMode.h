#pragma once
// The artist mode: a paint panel on the right, picks and flood fills on the picture, a
// checkpoint to go back to, and the closet's right part repainted at the end.
#include "closet/ClosetState.h"
#include "platform/ScreenServices.h"

namespace garmentia {

// x, y: the pointer, moved by the mode. drawPage, showPage: on entry the page to draw on and
// the page shown; on return they are exchanged and showPage is shown and drawn on.
void ArtistMode(ClosetState& state, ScreenServices& services, int& x, int& y, int& drawPage,
                int& showPage);

} // namespace garmentia
