#pragma once
// What each figure wears: one row per kind, in the order put on, which is also the order in
// which the garments are drawn whenever the figure is drawn again.
#include "clothing/ClothingState.h"

namespace garmentia {

inline constexpr const char* AlreadyWearingMessage = "< Already wearing one! >";
inline constexpr const char* NotWearingMessage = "< Sorry, not wearing one! >";

// Adds `kind` as row count + 1 (its item index untouched) and sets added to it, unless rows
// 1..count hold it already: then already is 1, added 0 and AlreadyWearingMessage is left.
// count is normally list.Count.
void AddWorn(ClothingState& state, int kind, int& added, int& count, WornList& list, int& already);

// Removes the row of `kind` and closes the gap, keeping the others in order; removed is set
// to the kind and failed to 0. Without such a row failed is 1, removed 0 and
// NotWearingMessage is left. `removed` may be the caller's kind variable itself.
void RemoveWorn(ClothingState& state, int kind, int& removed, int& count, WornList& list,
                int& failed);

// A figure put back on the shelf takes its clothes with it: its side's list is emptied and
// no kind stays active.
void UndressFigure(ClothingState& state, bool gSide);

} // namespace garmentia
