/*
 * Describes ten sweaters and vests as measures for BuildTops, drawn on BBody(). The two vests
 * leave SleeveEndY at 0, which gives them armholes in place of sleeves.
 */
#include "Palette.h"
#include "Tops.h"
#include "Wardrobe.h"

namespace garmentia::wardrobe {

std::vector<Record> BuildSweaters() {
    const Body& b = BBody();
    // A wrist-length sleeve also receives a cuff line when HemBand is set, if it ends more than
    // eight pixels below the armpit.
    const int wrist = b.WristY;
    using N = Neckline;
    using C = Collar;
    // VDepth is a height on the canvas and also sets where buttons begin: the cardigan's five
    // start at 150 + 5 = 155 and end at 202 - 6 = 196, beside the open front. High necks start at
    // NeckY, so a zip there runs the garment's whole length.
    return BuildTops(
        b, {
               {"crew-neck sweater", {.HemY = 200, .SleeveEndY = wrist, .HemBand = true}},
               {"V-neck sweater",
                {.HemY = 200, .SleeveEndY = wrist, .Neck = N::V, .VDepth = 142, .HemBand = true}},
               {"turtleneck sweater",
                {.HemY = 200,
                 .SleeveEndY = wrist,
                 .Neck = N::High,
                 .CollarKind = C::Turtle,
                 .HemBand = true}},
               {"cardigan",
                {.HemY = 202,
                 .SleeveEndY = wrist,
                 .Neck = N::V,
                 .VDepth = 150,
                 .OpenFront = true,
                 .Buttons = 5,
                 .Pockets = true,
                 .HemBand = true}},
               {"hoodie",
                {.HemY = 202,
                 .SleeveEndY = wrist,
                 .Neck = N::High,
                 .CollarKind = C::Hood,
                 .Pockets = true,
                 .HemBand = true}},
               {"spotted sweater",
                {.HemY = 200, .SleeveEndY = wrist, .HemBand = true, .Patterned = true}},
               {"zip fleece",
                {.HemY = 200, .SleeveEndY = wrist, .Neck = N::High, .Zip = true, .HemBand = true}},
               {"sweater vest", {.HemY = 198, .Neck = N::V, .VDepth = 146, .HemBand = true}},
               {"tiger sweater",
                {.HemY = 200, .SleeveEndY = wrist, .HemBand = true, .Patterned = true}},
               {"quilted vest", {.HemY = 198, .Neck = N::High, .Zip = true, .QuiltLines = 3}},
           });
}

} // namespace garmentia::wardrobe
