#pragma once
// The commands of the closet screen that the main loop hands on: the redraw command "W",
// and every other command (doors, figures, clothes) through the closet dispatch.
#include "closet/ClosetState.h"
#include "platform/ScreenServices.h"

namespace garmentia {

// Finds what the pointer points at and carries out CommandLetter there.
void RunClosetDispatch(ClosetState& state, ScreenServices& services);
// "W": draws the room anew with all doors closed and the figures dressed again.
void RunRedrawCommand(ClosetState& state, ScreenServices& services);

} // namespace garmentia
