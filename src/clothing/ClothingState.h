#pragma once
// The clothing's part of the game state: what each figure wears, and the item being got,
// put away or drawn.
#include <array>

#include "drawing/DrawingState.h"

namespace garmentia {

struct WornList {
    // Rows 1..Count hold (kind, item index) in the order put on; row 0 is never used.
    std::array<std::array<int, 2>, 11> Rows{};
    int Count = 0;
};

struct ClothingState : DrawingState {
    WornList GWorn, BWorn;
    int ActiveKind = 0;
    int ActiveItem = 0;
};

} // namespace garmentia
