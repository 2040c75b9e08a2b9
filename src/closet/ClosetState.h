#pragma once
// The closet's part of the game state: the closet picture's rows and fill patterns from the
// closet data file, and which compartment is open or pointed at.
#include <array>
#include <string>

#include "clothing/ClothingState.h"

namespace garmentia {

struct ClosetState : ClothingState {
    std::array<std::string, 41> ClosetRows{};
    std::string FloorPattern, WallPattern, FillPattern1, FillPattern2, FillPattern3;
    int OpenCompartment = 0;
    std::string OpenCompartmentName;
    int PointedCompartment = 0;
};

} // namespace garmentia
