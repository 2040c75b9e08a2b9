#pragma once
// The whole game's state: one instance for the run, the floors' parts stacked in the order
// of the source folders (common, input, library, drawing, clothing, closet).
#include "closet/ClosetState.h"

namespace garmentia {

struct GameState : ClosetState {};

} // namespace garmentia
