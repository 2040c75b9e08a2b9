/*
 * Lists the shoe styles of the G figure and hands them to BuildShoes. Shaft heights are offsets
 * from the body's knee and ankle, so they follow its proportions; a style that names no ShaftTopY
 * keeps 0, a low shoe.
 */
#include "Footwear.h"
#include "Wardrobe.h"

namespace garmentia::wardrobe {

std::vector<Record> BuildGShoes() {
    const Body& b = GBody();
    // Designated initialisers must follow the order in which ShoeStyle declares its fields.
    return BuildShoes(b, {
                             {"party shoes", {.Strap = true}},
                             {"sneakers", {.Laces = true, .ToeCap = true}},
                             {"rain boots", {.ShaftTopY = b.KneeY + 14}},
                             {"ballet flats", {.Pompom = true}},
                             {"jelly sandals", {.Slits = true}},
                             {"high heels", {.Heel = 6}},
                             {"ankle boots", {.ShaftTopY = b.AnkleY - 14, .Laces = true}},
                             {"riding boots", {.ShaftTopY = b.KneeY, .Buckle = true}},
                             {"clogs", {.Heel = 3, .ToeCap = true}},
                             {"bunny slippers", {.Pompom = true, .Eyes = true}},
                         });
}

} // namespace garmentia::wardrobe
