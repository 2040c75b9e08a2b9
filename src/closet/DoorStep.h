#pragma once
// Opening and closing the door or drawer of the pointed compartment. At most one
// compartment is open at a time.
#include "closet/ClosetState.h"
#include "platform/ScreenServices.h"

namespace garmentia {

inline constexpr const char* CloseOtherDoorFirstMessage = "< You must close other door first! >";
inline constexpr const char* DoorAlreadyClosedMessage = "< This door is already closed! >";
inline constexpr const char* DoorAlreadyOpenMessage = "< This door is already open! >";

// "O" opens PointedCompartment when none is open: its interior is cleared, its ten items
// drawn and its label printed. "C" closes it when it is the open one, redrawing its closed
// front. Either plays the door rattle. Anything else leaves a message instead and changes
// nothing.
void RunDoorStep(ClosetState& state, ScreenServices& services);

} // namespace garmentia
