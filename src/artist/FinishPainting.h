#pragma once
// The end of the artist mode: the finished picture is kept and the closet part that the
// paint panel covered is drawn again.
#include "artist/ArtistPages.h"
#include "closet/ClosetState.h"
#include "platform/ScreenServices.h"

namespace garmentia::artist {

// Copies the working page onto the checkpoint page and exchanges the two; on that page (the
// returned Working) the closet rows and compartment fronts behind the panel are repainted,
// and it is shown and drawn on.
ArtistPages FinishPainting(ClosetState& state, ScreenServices& services, ArtistPages pages);

} // namespace garmentia::artist
