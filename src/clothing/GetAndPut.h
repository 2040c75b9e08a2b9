#pragma once
// "G" and "P" on the open compartment: an item out of it onto the figure of that side, or a
// kind off the figure again, after which the figure is drawn anew without it.
#include "platform/ScreenServices.h"
#include "shell/GameState.h"

namespace garmentia {

inline constexpr const char* PleaseChooseAnotherMessage = "< Please choose another! >";

// Runs after the pointing step for every command that pointed at a compartment
// (PointedCompartment, PointerX/PointerY, FigureX for its side, CommandLetter). Does nothing
// unless that compartment is the open one and its side's figure stands on the stage.
void RunGetAndPutStep(GameState& state, ScreenServices& services);

// Draws the garments of a worn list, rows 1..count in the order put on, each loaded afresh
// from its kind's drawing file, at the FigureX the caller set.
void DrawWornGarments(GameState& state, ScreenServices& services, const WornList& list);

} // namespace garmentia
