/*
 * Describes the G figure's jackets as style data and leaves the drawing to BuildTops. Heights are
 * rows in drawing coordinates, where a larger number is lower: the bolero's hem at 158 sits above
 * its sleeve ends at 176. The styles with a V neckline are the ones that give a VDepth, and a
 * jacket has buttons or a zip, not both.
 */
#include "Palette.h"
#include "Tops.h"
#include "Wardrobe.h"

namespace garmentia::wardrobe {

std::vector<Record> BuildJackets() {
    const Body& b = GBody();
    // Follows the body, while the hems and the bolero's sleeve ends are fixed rows. A change to
    // the body's proportions means going through those numbers by hand.
    const int wrist = b.WristY;
    using N = Neckline;
    using C = Collar;
    // Fields left out keep their defaults, and those given must stay in the order of their
    // declaration. Counted from 0, the patterned pinstripe blazer and star jacket stand at 7 and
    // 9, the same positions as the pinstripe and star rows in the palette's tile table.
    return BuildTops(
        b, {
               {"blazer",
                {.HemY = 200,
                 .SleeveEndY = wrist,
                 .Neck = N::V,
                 .VDepth = 150,
                 .CollarKind = C::Lapels,
                 .OpenFront = true,
                 .Buttons = 2,
                 .ButtonsEndY = 176,
                 .Pockets = true}},
               {"denim jacket",
                {.HemY = 186,
                 .SleeveEndY = wrist,
                 .CollarKind = C::Shirt,
                 .Buttons = 4,
                 .Pockets = true,
                 .HemBand = true}},
               {"bomber jacket",
                {.HemY = 190,
                 .SleeveEndY = wrist,
                 .Neck = N::High,
                 .Zip = true,
                 .HemBand = true,
                 .Trim = DarkGrey}},
               {"bolero",
                {.HemY = 158, .SleeveEndY = 176, .Neck = N::V, .VDepth = 134, .OpenFront = true}},
               {"rain jacket",
                {.HemY = 206,
                 .SleeveEndY = wrist,
                 .Flare = 3,
                 .Neck = N::High,
                 .CollarKind = C::Hood,
                 .Pockets = true,
                 .Zip = true}},
               {"puffy jacket",
                {.HemY = 192, .SleeveEndY = wrist, .Neck = N::High, .Zip = true, .QuiltLines = 4}},
               {"belted suede jacket",
                {.HemY = 200,
                 .SleeveEndY = wrist,
                 .Neck = N::V,
                 .VDepth = 150,
                 .CollarKind = C::Lapels,
                 .Belt = true,
                 .Trim = 4}},
               {"pinstripe blazer",
                {.HemY = 200,
                 .SleeveEndY = wrist,
                 .Neck = N::V,
                 .VDepth = 152,
                 .CollarKind = C::Lapels,
                 .OpenFront = true,
                 .Buttons = 1,
                 .Pockets = true,
                 .Patterned = true}},
               {"track jacket",
                {.HemY = 192,
                 .SleeveEndY = wrist,
                 .Neck = N::High,
                 .Zip = true,
                 .HemBand = true,
                 .Trim = White}},
               {"star jacket",
                {.HemY = 196,
                 .SleeveEndY = wrist,
                 .Neck = N::High,
                 .Buttons = 3,
                 .DoubleBreasted = true,
                 .Patterned = true}},
           });
}

} // namespace garmentia::wardrobe
