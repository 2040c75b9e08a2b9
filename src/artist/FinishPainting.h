#pragma once
// The end of the artist mode: the finished picture is kept and the closet part that the
// paint panel covered is drawn again.
#include "closet/ClosetState.h"
#include "platform/ScreenServices.h"

namespace garmentia::artist {

// Copies the working page onto the checkpoint page and exchanges the two variables; on
// that page (now named by workingPage) the closet rows and compartment fronts behind the
// panel are repainted, and it is shown and drawn on.
void FinishPainting(ClosetState& state, ScreenServices& services, int& checkpointPage,
                    int& workingPage);

} // namespace garmentia::artist
