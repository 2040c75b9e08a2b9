#pragma once
// What the pointer is on when a closet command arrives: a compartment's door or drawer (and
// so the side whose figure the command is for), or a figure picture on the top shelf.
#include "closet/ClosetState.h"
#include "platform/ScreenServices.h"

namespace garmentia {

inline constexpr const char* PointToDoorOrShelfMessage = "< You must point to door or shelf! >";

// The pointer x of the shelf column, with its figure pictures.
inline constexpr int ShelfFirstX = 125, ShelfLastX = 510;

// The compartment whose door, drawer or open inside is at (x, y); 0 for none.
int CompartmentAt(int x, int y);

// Sets PointedCompartment (0 for none) from PointerX/PointerY, and FigureX for the side the
// compartment serves. On a shelf picture "G" takes its figure down when its side is free and
// "P" puts it back when it is the one on the stage; nothing else happens there. Inside one of
// the three columns but off every door, drawer and picture row, PointToDoorOrShelfMessage is
// left in MessageText; elsewhere nothing is.
void RunPointingStep(ClosetState& state, ScreenServices& services);

} // namespace garmentia
