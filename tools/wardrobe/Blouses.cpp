/*
 * Lists the tops of the G side as style settings and hands them to BuildTops with the G body.
 * Heights are drawing coordinates that grow downwards, so they must be rechecked if the measures
 * in Body change. Settings left out of an entry keep the defaults of the style struct, and those
 * given must follow its field order.
 */
#include "Palette.h"
#include "Tops.h"
#include "Wardrobe.h"

namespace garmentia::wardrobe {

std::vector<Record> BuildBlouses() {
    const Body& b = GBody();
    // Long sleeves follow the body's wrist, y 196 here, while the short ones use fixed heights
    // just below the armpit at 144. The hems at 180 to 184 lie between waist 172 and hip 194, at
    // least 11 units below the top edge at 169 that Bottoms.cpp gives its garments.
    const int wrist = b.WristY;
    using N = Neckline;
    using C = Collar;
    return BuildTops(
        b, {
               {"polka-dot blouse",
                {.HemY = 182,
                 .SleeveEndY = 152,
                 .CollarKind = C::Round,
                 .CollarColour = White,
                 .Puff = true,
                 .Patterned = true}},
               {"sailor blouse",
                {.HemY = 182,
                 .SleeveEndY = 154,
                 .Neck = N::V,
                 .VDepth = 138,
                 .CollarKind = C::Bow,
                 .CollarColour = 10,
                 .Patterned = true}},
               {"peasant blouse", {.HemY = 184, .SleeveEndY = 178, .Neck = N::Scoop, .Puff = true}},
               {"sleeveless top", {.HemY = 180, .Buttons = 3}},
               {"bow blouse",
                {.HemY = 182, .SleeveEndY = wrist, .CollarKind = C::Bow, .CollarColour = White}},
               {"ruffle blouse",
                {.HemY = 182,
                 .SleeveEndY = 152,
                 .CollarKind = C::Round,
                 .CollarColour = White,
                 .Buttons = 3,
                 .Puff = true}},
               {"plaid blouse",
                {.HemY = 184,
                 .SleeveEndY = wrist,
                 .CollarKind = C::Shirt,
                 .Buttons = 4,
                 .Patterned = true}},
               {"turtleneck",
                {.HemY = 184, .SleeveEndY = wrist, .Neck = N::High, .CollarKind = C::Turtle}},
               {"tank top", {.HemY = 180, .Neck = N::Scoop, .HemBand = true}},
               {"collared blouse",
                {.HemY = 182,
                 .SleeveEndY = 156,
                 .Neck = N::V,
                 .VDepth = 140,
                 .CollarKind = C::Shirt,
                 .CollarColour = White,
                 .Buttons = 2}},
           });
}

} // namespace garmentia::wardrobe
