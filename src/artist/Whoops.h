#pragma once
// The whoops command: back to the picture of the last checkpoint.
#include "artist/ArtistPages.h"
#include "closet/ClosetState.h"
#include "platform/ScreenServices.h"

namespace garmentia::artist {

// With the sweep sound, the checkpoint page becomes the working page (shown and drawn on)
// and is copied onto the other, so both hold the checkpoint's picture again. Returns the
// pages so exchanged.
ArtistPages Whoops(ClosetState& state, ScreenServices& services, ArtistPages pages);

} // namespace garmentia::artist
