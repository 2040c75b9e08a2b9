#pragma once
// One cut for everything worn from the waist down: skirts, slacks and pants.
#include <vector>

#include "Body.h"
#include "DrawingFile.h"

namespace garmentia::wardrobe {

struct BottomStyle {
    bool Skirt = false;
    int HemY = 240;
    int Flare = 0;
    bool Pleats = false;
    int Tiers = 0;
    bool Zigzag = false;
    bool Belt = false;
    bool Pockets = false;
    bool Cuffs = false;
    bool Creases = false;
    bool CargoPockets = false;
    bool Bib = false;
    bool Patterned = false;
};

struct NamedBottom {
    const char* What;
    BottomStyle Style;
};

std::vector<Record> BuildBottoms(const Body& body, const std::vector<NamedBottom>& styles);

} // namespace garmentia::wardrobe
