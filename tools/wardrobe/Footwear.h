#pragma once
// Hose, socks and shoes: shapes that wrap the feet and climb the legs.
#include <vector>

#include "Body.h"
#include "DrawingFile.h"

namespace garmentia::wardrobe {

struct LegwearStyle {
    int TopY = 0; // where it starts on the leg; at or above the crotch it is tights
    bool Patterned = false;
    int Stripes = 0;    // coloured bands just below the top
    int Band = -1;      // colour of the top band, -1 none
    bool Frill = false; // white scallops along the top
    bool Ribs = false;
    bool Argyle = false;
    bool Footless = false; // leg warmers end at the ankle
};

struct ShoeStyle {
    int ShaftTopY = 0; // 0 for a low shoe
    int Heel = 0;
    bool Strap = false;
    bool Laces = false;
    bool ToeCap = false;
    bool Buckle = false;
    bool Pompom = false;
    bool Stripe = false;
    bool Eyes = false;
    bool Slits = false;
};

struct NamedLegwear {
    const char* What;
    LegwearStyle Style;
};

struct NamedShoe {
    const char* What;
    ShoeStyle Style;
};

std::vector<Record> BuildLegwear(const Body& body, const std::vector<NamedLegwear>& styles);
std::vector<Record> BuildShoes(const Body& body, const std::vector<NamedShoe>& styles);

} // namespace garmentia::wardrobe
