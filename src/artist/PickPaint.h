#pragma once
// The pick command: the paint becomes the colour under the pointer (a pattern over the
// pattern swatches), the box shows it, and the picture becomes the new checkpoint.
#include "closet/ClosetState.h"
#include "platform/ScreenServices.h"

namespace garmentia::artist {

// The paint any pixel of the screen gives at (x, y): its attribute, 9 taken as 8, or a
// pattern paint over the pattern swatches.
int PaintAt(const Display& screen, int x, int y);

// Takes the paint at (x, y) into `paint`, shows it in the box and copies the working page
// (shown and drawn on) onto the checkpoint page.
void PickPaint(ClosetState& state, ScreenServices& services, int x, int y, int& paint,
               int checkpointPage, int workingPage);

} // namespace garmentia::artist
