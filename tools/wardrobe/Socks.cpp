/*
 * Lists ten kinds of sock for BBody() and lets BuildLegwear draw them, each top edge being
 * measured from the ankle or the knee.
 */
#include "Footwear.h"
#include "Palette.h"
#include "Wardrobe.h"

namespace garmentia::wardrobe {

std::vector<Record> BuildSocks() {
    const Body& b = BBody();
    // Five styles share this height, 22 pixels above the ankle. Smaller values are higher up the
    // leg: KneeY - 4 reaches above the knee, and KneeY + 4 stops just below it.
    const int crew = b.AnkleY - 22;
    return BuildLegwear(b, {
                               {"ankle socks", {.TopY = b.AnkleY - 6}},
                               {"sports socks", {.TopY = crew, .Stripes = 2}},
                               {"checked knee socks", {.TopY = b.KneeY - 4, .Patterned = true}},
                               {"dotty socks", {.TopY = crew, .Patterned = true}},
                               {"argyle socks", {.TopY = b.KneeY + 4, .Argyle = true}},
                               {"fluffy socks", {.TopY = b.AnkleY - 8, .Frill = true}},
                               {"wool socks", {.TopY = crew, .Ribs = true}},
                               {"hiking socks", {.TopY = crew, .Band = 10}},
                               {"tiger socks", {.TopY = b.KneeY, .Patterned = true}},
                               {"star socks", {.TopY = crew, .Patterned = true}},
                           });
}

} // namespace garmentia::wardrobe
