/*
 * Lists the leg garments cut to BBody() and hands them to BuildBottoms; y grows downward, so a
 * larger HemY means a longer leg.
 */
#include "Bottoms.h"
#include "Wardrobe.h"

namespace garmentia::wardrobe {

std::vector<Record> BuildPants() {
    // Full-length legs share this hem, two pixels above the ankle, so they follow the body's
    // measures, while the shorts use fixed heights such as 220.
    const int ankle = BBody().AnkleY - 2;
    return BuildBottoms(
        BBody(),
        {
            {"jeans", {.HemY = ankle, .Pockets = true, .Cuffs = true}},
            {"shorts", {.HemY = 220, .Flare = 2, .Pockets = true}},
            {"cargo pants", {.HemY = ankle, .Belt = true, .CargoPockets = true}},
            {"dungarees", {.HemY = ankle, .Cuffs = true, .Bib = true}},
            {"sweatpants", {.HemY = ankle, .Cuffs = true}},
            {"board shorts", {.HemY = 226, .Flare = 3, .Patterned = true}},
            {"chinos", {.HemY = ankle, .Belt = true, .Pockets = true, .Creases = true}},
            {"suit trousers", {.HemY = ankle, .Creases = true, .Patterned = true}},
            {"cargo shorts", {.HemY = 224, .Flare = 2, .Belt = true, .CargoPockets = true}},
            {"starry pyjama pants", {.HemY = ankle, .Flare = 3, .Cuffs = true, .Patterned = true}},
        });
}

} // namespace garmentia::wardrobe
