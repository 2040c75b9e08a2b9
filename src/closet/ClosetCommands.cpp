#include "closet/ClosetCommands.h"

namespace garmentia {

// Not built yet: pointing at doors, shelf pictures and clothes. Every command returns to the
// head of the main loop unchanged until then.
void RunClosetDispatch(GameState&, ScreenServices&) {}

// Not built yet: the redraw of the room.
void RunRedrawCommand(GameState&, ScreenServices&) {}

} // namespace garmentia
