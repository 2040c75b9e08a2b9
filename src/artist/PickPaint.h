#pragma once
// The pick command: the paint becomes the colour under the pointer (a pattern over the
// pattern swatches), the box shows it, and the picture becomes the new checkpoint.
#include "artist/ArtistPages.h"
#include "closet/ClosetState.h"
#include "platform/ScreenServices.h"

namespace garmentia::artist {

// The paint any pixel of the screen gives at (x, y): its attribute, 9 taken as 8, or a
// pattern paint over the pattern swatches.
int PaintAt(const Display& screen, int x, int y);

// Returns the paint at (x, y), shows it in the box and copies the working page (shown and
// drawn on) onto the checkpoint page.
int PickPaint(ClosetState& state, ScreenServices& services, int x, int y, ArtistPages pages);

} // namespace garmentia::artist
