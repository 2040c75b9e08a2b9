#pragma once
// The whole game's state: one instance for the run, the floors' parts stacked in the order
// of the source folders (common, input, library, drawing, clothing, closet).
#include "closet/ClosetState.h"

namespace garmentia {

struct GameState : ClosetState {
    // Little hands: the letter of a command-bar word clicked, waiting for the click that says
    // where it acts ('\0' for none).
    char ArmedLetter = '\0';
};

} // namespace garmentia
