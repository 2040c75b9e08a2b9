#pragma once
// The artist mode's two display pages, from its entry to its finish.

namespace garmentia::artist {

// The working page is shown and drawn on; the checkpoint page keeps the picture that
// whoops goes back to.
struct ArtistPages {
    int Checkpoint = 0;
    int Working = 0;
};

} // namespace garmentia::artist
