#pragma once
// The message flasher of the closet screen: one line, centred, shown three times with the
// alert, ending early on a key (which it uses up) or a sideways mouse move.
#include <string>

#include "library/LibraryState.h"
#include "platform/ScreenServices.h"

namespace garmentia {

// Shows " text " on `row` in foreground `colour` (background unchanged) for 1.5 s up to
// three times with 0.1 s gaps. A key read after a showing, or a mouse x more than 10 pixels
// from where it was at the start, ends it. The row is left blank where the text stood.
// With little hands, a key or a mouse button ends it the moment it comes, and is left
// for the caller to read: the message never eats the child's next click.
void FlashMessage(LibraryState& state, ScreenServices& services, int width, const std::string& text,
                  int row, float level, int colour);

} // namespace garmentia
