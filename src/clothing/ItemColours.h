#pragma once
// The colours the items of an open compartment are painted in: the colour under the pointer
// is how a "G" tells which item the player pointed at.
#include <algorithm>
#include <array>

namespace garmentia {

// Item index i is painted in ItemColours[i]; 0, 5, 8, 9, 14 and 15 never mark an item.
inline constexpr std::array<int, 10> ItemColours{10, 1, 2, 3, 4, 12, 6, 7, 11, 13};

// The item index painted in this colour, or -1 for a colour that marks no item.
constexpr int ItemOfColour(int colour) {
    const auto found = std::find(ItemColours.begin(), ItemColours.end(), colour);
    return found == ItemColours.end() ? -1 : static_cast<int>(found - ItemColours.begin());
}

} // namespace garmentia
