#pragma once
// The whoops command: back to the picture of the last checkpoint.
#include "closet/ClosetState.h"
#include "platform/ScreenServices.h"

namespace garmentia::artist {

// With the sweep sound, the checkpoint page becomes the working page (shown and drawn on)
// and is copied onto the other, so both hold the checkpoint's picture again.
void Whoops(ClosetState& state, ScreenServices& services, int& checkpointPage, int& workingPage);

} // namespace garmentia::artist
