#pragma once
// What each figure wears: one row per kind, in the order put on, which is also the order in
// which the garments are drawn whenever the figure is drawn again.
#include "clothing/ClothingState.h"

namespace garmentia {

inline constexpr const char* AlreadyWearingMessage = "< Already wearing one! >";
inline constexpr const char* NotWearingMessage = "< Sorry, not wearing one! >";

// What a change of a worn list did: the kind added or removed (0 for none), and 1 in Refused
// when the list did not allow it (the kind worn already, or not worn).
struct WornChange {
    int Kind = 0;
    int Refused = 0;
};

// Adds `kind` as row Count + 1 (its item index untouched), unless the list holds it already:
// then the change is refused and AlreadyWearingMessage left. A full list changes nothing.
[[nodiscard]] WornChange AddWorn(ClothingState& state, WornList& list, int kind);

// Removes the row of `kind` and closes the gap, keeping the others in order. Without such a
// row the change is refused and NotWearingMessage left.
[[nodiscard]] WornChange RemoveWorn(ClothingState& state, WornList& list, int kind);

// The item index `list` holds for `kind`, or -1 when it holds no such kind.
int WornItemOf(const WornList& list, int kind);

// A figure put back on the shelf takes its clothes with it: its side's list is emptied and
// no kind stays active.
void UndressFigure(ClothingState& state, bool gSide);

} // namespace garmentia
