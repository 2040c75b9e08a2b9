#pragma once
// One cut for everything worn on the upper body (jackets, blouses, coats, shirts,
// sweaters): the measures of a style decide hem, sleeves, neckline and trimmings.
#include <string>
#include <vector>

#include "Body.h"
#include "DrawingFile.h"

namespace garmentia::wardrobe {

enum class Neckline { Round, Scoop, V, High };
enum class Collar { None, Shirt, Round, Lapels, Turtle, Bow, Hood };

struct TopStyle {
    int HemY = 196;
    int SleeveEndY = 0; // 0 sleeveless, else where the sleeve ends on the arm
    int Flare = 0;      // extra width at the hem
    Neckline Neck = Neckline::Round;
    int VDepth = 146;
    Collar CollarKind = Collar::None;
    int CollarColour = -1; // -1: the garment's colour
    bool OpenFront = false;
    int Buttons = 0;
    int ButtonsEndY = 0; // 0: buttons run down to the hem
    bool DoubleBreasted = false;
    bool Pockets = false;
    bool Belt = false;
    bool Zip = false;
    bool HemBand = false; // ribbed hem and cuffs
    bool Puff = false;    // puffed short sleeves
    int QuiltLines = 0;
    bool Patterned = false; // the item's tile pattern over the whole garment
    int Trim = -1;          // colour of cuffs and hem band, -1 none
};

struct NamedTop {
    const char* What;
    TopStyle Style;
};

// Ten garments of one kind: style i becomes item i in item colour i.
std::vector<Record> BuildTops(const Body& body, const std::vector<NamedTop>& styles);

} // namespace garmentia::wardrobe
