/*
 * Lists the footwear of the B side as style settings and hands them to BuildShoes with the B body.
 * Shaft heights are offsets from the knee or ankle, and y grows downwards: cowboy boots start at
 * 240 + 8 = 248, four units higher than the rain boots at 252.
 */
#include "Footwear.h"
#include "Wardrobe.h"

namespace garmentia::wardrobe {

std::vector<Record> BuildBShoes() {
    const Body& b = BBody();
    return BuildShoes(
        b, {
               {"sneakers", {.Laces = true, .Stripe = true}},
               {"rain boots", {.ShaftTopY = b.KneeY + 12}},
               {"frog slippers", {.Eyes = true}},
               {"high-tops", {.ShaftTopY = b.AnkleY - 12, .Laces = true, .ToeCap = true}},
               {"work boots", {.ShaftTopY = b.AnkleY - 16, .Laces = true, .ToeCap = true}},
               {"sandals", {.Strap = true, .Slits = true}},
               {"loafers", {.Strap = true}},
               {"cowboy boots", {.ShaftTopY = b.KneeY + 8, .Heel = 4, .Stripe = true}},
               {"basketball shoes", {.ShaftTopY = b.AnkleY - 10, .Laces = true, .Stripe = true}},
               {"slippers", {.Pompom = true}},
           });
}

} // namespace garmentia::wardrobe
