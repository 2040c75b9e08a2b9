#pragma once
// "G" and "P" on the open compartment: an item out of it onto the figure of that side, or a
// kind off the figure again, after which the figure is drawn anew without it.
#include "clothing/ClothingState.h"
#include "platform/ScreenServices.h"

namespace garmentia {

inline constexpr const char* PleaseChooseAnotherMessage = "< Please choose another! >";

// Runs after the pointing step for every command that pointed at a compartment (the kind
// `compartment`, PointerX/PointerY, FigureX for its side, CommandLetter). Does nothing unless
// that compartment is `openCompartment` and its side's figure stands on the stage.
void RunGetAndPutStep(ClothingState& state, ScreenServices& services, int compartment,
                      int openCompartment);

// The worn list of the figure that the open compartment `compartment` serves at PointerX,
// or nullptr when that figure is not on the stage (or the compartment is not the open one).
const WornList* ServedList(const ClothingState& state, int compartment, int openCompartment);

// Whether the pointer is on an item of the open compartment other than the one the served
// figure wears of that kind: for little hands a click there changes the garment at once.
bool PointsAtAnotherItem(const ClothingState& state, ScreenServices& services, int compartment,
                         int openCompartment);

// Draws the garments of a worn list, rows 1..count in the order put on, each loaded afresh
// from its kind's drawing file, at the FigureX the caller set.
void DrawWornGarments(ClothingState& state, ScreenServices& services, const WornList& list);

} // namespace garmentia
