/*
 * Draws the buttons and straps that garments share and builds item names.
 */
#include "Trims.h"

#include <string>

#include "Palette.h"

namespace garmentia::wardrobe {

void DrawButtons(DrawingBuilder& builder, Pt top, int bottomY, int count) {
    for (int button = 0; button < count; ++button) {
        // A single button stays at the top and avoids dividing by zero; four from 142 to 192 land
        // at 142, 158, 175 and 192.
        const int y = count == 1 ? top.Y : top.Y + button * (bottomY - top.Y) / (count - 1);
        builder.Dot({top.X, y}, 4, Black);
        builder.Dot({top.X, y}, 2, White);
    }
}

void DrawStrap(DrawingBuilder& builder, const Path& path, int colour) {
    // The wide black stroke must come first, or it would hide the colour.
    builder.Stroke(path, Black, 3);
    builder.Stroke(path, colour, 1);
}

std::string ItemName(int item, const char* what) {
    std::string name = std::string(ItemColourNames[static_cast<std::size_t>(item)]) + " " + what;
    return name;
}

} // namespace garmentia::wardrobe
