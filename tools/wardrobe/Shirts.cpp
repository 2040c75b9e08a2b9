/*
 * Describes ten shirts as measures for BuildTops, which draws them on BBody(). List position
 * decides colour, name and tile, so moving a patterned style changes its pattern as well.
 */
#include "Palette.h"
#include "Tops.h"
#include "Wardrobe.h"

namespace garmentia::wardrobe {

std::vector<Record> BuildShirts() {
    const Body& b = BBody();
    // Long sleeves end at the body's own wrist; the short ones use fixed heights, and the tank top
    // leaves SleeveEndY at 0 to get armholes.
    const int wrist = b.WristY;
    using N = Neckline;
    using C = Collar;
    // ButtonsEndY stops the polo and henley buttons on the chest. Without it they run to six
    // pixels above the hem: the beach shirt's four start at 134 + 8 = 142 and fall at 142, 158,
    // 175 and 192.
    return BuildTops(
        b,
        {
            {"T-shirt", {.HemY = 198, .SleeveEndY = 154}},
            {"striped shirt", {.HemY = 198, .SleeveEndY = 156, .Patterned = true}},
            {"polo shirt",
             {.HemY = 198,
              .SleeveEndY = 154,
              .CollarKind = C::Shirt,
              .Buttons = 2,
              .ButtonsEndY = 142}},
            {"dress shirt",
             {.HemY = 200,
              .SleeveEndY = wrist,
              .CollarKind = C::Shirt,
              .CollarColour = White,
              .Buttons = 5,
              .Pockets = true,
              .HemBand = false}},
            {"beach shirt",
             {.HemY = 198,
              .SleeveEndY = 156,
              .Neck = N::V,
              .VDepth = 134,
              .CollarKind = C::Shirt,
              .Buttons = 4,
              .Patterned = true}},
            {"tank top", {.HemY = 198, .Neck = N::Scoop}},
            {"flannel shirt",
             {.HemY = 200,
              .SleeveEndY = wrist,
              .CollarKind = C::Shirt,
              .Buttons = 5,
              .Pockets = true,
              .Patterned = true}},
            {"henley shirt",
             {.HemY = 198, .SleeveEndY = wrist, .Buttons = 3, .ButtonsEndY = 146, .HemBand = true}},
            {"football jersey",
             {.HemY = 200,
              .SleeveEndY = 160,
              .Neck = N::V,
              .VDepth = 134,
              .HemBand = true,
              .Trim = White}},
            {"star T-shirt", {.HemY = 198, .SleeveEndY = 154, .Patterned = true}},
        });
}

} // namespace garmentia::wardrobe
