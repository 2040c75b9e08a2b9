#pragma once
// Which figure a kind of clothing is for. The hats compartment is shared: its left part,
// with hats 0-4, serves the G figure, its right part, with hats 5-9, the B figure.
#include "clothing/ClothingState.h"
#include "drawing/ClothingKinds.h"

namespace garmentia {

inline constexpr int LastGKind = HatsKind - 1;
inline constexpr int LastGHatX = 580;  // pointer x up to which the hats are the G figure's
inline constexpr int LastGHatItem = 4; // hats up to this item index hang on the G half

inline bool KindServesG(int kind, int x) {
    return (kind >= 1 && kind <= LastGKind) || (kind == HatsKind && x <= LastGHatX);
}
inline bool KindServesB(int kind, int x) {
    return (kind > HatsKind && kind <= KindCount) || (kind == HatsKind && x > LastGHatX);
}

} // namespace garmentia
