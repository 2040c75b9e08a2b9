/*
 * Lists the hose styles of the G figure and passes them to BuildLegwear, which numbers them by
 * position. That number picks colour and tile, so reordering the list changes how the items look.
 */
#include "Footwear.h"
#include "Palette.h"
#include "Wardrobe.h"

namespace garmentia::wardrobe {

std::vector<Record> BuildHose() {
    const Body& b = GBody();
    // Used as TopY by the tights. The stockings start at CrotchY + 10 instead, below the crotch,
    // and so become two separate legs.
    const int waist = b.WaistY - 2;
    return BuildLegwear(b, {
                               {"polka-dot tights", {.TopY = waist, .Patterned = true}},
                               {"striped tights", {.TopY = waist, .Patterned = true}},
                               {"knee socks", {.TopY = b.KneeY - 6, .Band = White}},
                               {"frilly ankle socks", {.TopY = b.AnkleY - 8, .Frill = true}},
                               {"leg warmers", {.TopY = b.KneeY, .Ribs = true, .Footless = true}},
                               {"tights", {.TopY = waist}},
                               {"over-knee socks", {.TopY = b.KneeY - 18, .Stripes = 2}},
                               {"ribbed tights", {.TopY = waist, .Ribs = true}},
                               {"lace-top stockings", {.TopY = b.CrotchY + 10, .Frill = true}},
                               {"starry tights", {.TopY = waist, .Patterned = true}},
                           });
}

} // namespace garmentia::wardrobe
