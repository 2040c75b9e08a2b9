/*
 * Lists ten trouser styles for GBody() and passes them to BuildBottoms, with plain numbers for the
 * shorter cuts.
 */
#include "Bottoms.h"
#include "Wardrobe.h"

namespace garmentia::wardrobe {

std::vector<Record> BuildSlacks() {
    // The long styles stop two pixels above the ankle. Taking the height from the body keeps them
    // in step if its measures change; the 252 and 218 hems would stay put.
    const int ankle = GBody().AnkleY - 2;
    return BuildBottoms(
        GBody(),
        {
            {"slacks", {.HemY = ankle, .Pockets = true, .Creases = true}},
            {"jeans", {.HemY = ankle, .Pockets = true, .Cuffs = true}},
            {"capri pants", {.HemY = 252, .Cuffs = true}},
            {"shorts", {.HemY = 218, .Flare = 2, .Pockets = true, .Cuffs = true}},
            {"flared pants", {.HemY = ankle, .Flare = 8, .Belt = true}},
            {"overalls", {.HemY = ankle, .Cuffs = true, .Bib = true}},
            {"plaid trousers", {.HemY = ankle, .Creases = true, .Patterned = true}},
            {"pinstripe trousers", {.HemY = ankle, .Flare = 2, .Pockets = true, .Patterned = true}},
            {"cargo pants", {.HemY = ankle, .Belt = true, .CargoPockets = true}},
            {"starry leggings", {.HemY = ankle, .Flare = -2, .Patterned = true}},
        });
}

} // namespace garmentia::wardrobe
