/*
 * Lists ten skirts for GBody() and has BuildBottoms draw them; each entry sets Skirt, which the
 * trouser lists leave unset.
 */
#include "Bottoms.h"
#include "Wardrobe.h"

namespace garmentia::wardrobe {

std::vector<Record> BuildSkirts() {
    // Hems are absolute heights, from 212 for the mini to 272 for the maxi. The pencil skirt alone
    // has a negative Flare. Designated initialisers must follow the field order of the struct, so
    // a new field cannot be put just anywhere in an entry.
    return BuildBottoms(
        GBody(),
        {
            {"polka-dot skirt", {.Skirt = true, .HemY = 226, .Flare = 10, .Patterned = true}},
            {"pleated skirt", {.Skirt = true, .HemY = 232, .Flare = 8, .Pleats = true}},
            {"tutu", {.Skirt = true, .HemY = 214, .Flare = 16, .Zigzag = true}},
            {"tiered maxi skirt", {.Skirt = true, .HemY = 272, .Flare = 12, .Tiers = 2}},
            {"mini skirt", {.Skirt = true, .HemY = 212, .Flare = 4, .Belt = true}},
            {"ruffled skirt",
             {.Skirt = true, .HemY = 236, .Flare = 10, .Tiers = 1, .Zigzag = true}},
            {"pencil skirt", {.Skirt = true, .HemY = 244, .Flare = -3}},
            {"pinstripe skirt",
             {.Skirt = true, .HemY = 240, .Flare = 6, .Pleats = true, .Patterned = true}},
            {"tiger-stripe skirt",
             {.Skirt = true, .HemY = 226, .Flare = 10, .Zigzag = true, .Patterned = true}},
            {"starry long skirt", {.Skirt = true, .HemY = 262, .Flare = 14, .Patterned = true}},
        });
}

} // namespace garmentia::wardrobe
