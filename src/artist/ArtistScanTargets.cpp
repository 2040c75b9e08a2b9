/*
 * Builds the list that the switch highlight steps through: swatches from the panel's fixed
 * geometry, menu words from the menu text, and places from the pixels on the screen. The caller's
 * choice is an index into this list.
 */
#include "artist/ArtistScanTargets.h"

#include <cmath>

#include "artist/ArtistGeometry.h"
#include "library/ColourAreas.h"

namespace garmentia::artist {
namespace {

// The id ranges stay apart: swatches take 600-617, menu words 700 plus the letter's code (770 for
// F, 787 for W), places 1000 and up.
constexpr int PaintTargetId = 600, MenuTargetId = 700, PlaceTargetId = 1000;
// Lines, eyes and seams are left out: a place worth a paint is larger.
constexpr int FewestPlacePixels = 40;

} // namespace

std::vector<ScanTarget> ArtistScanTargets(const ScreenServices& services,
                                          std::string_view menuLine) {
    std::vector<ScanTarget> targets;
    const int halfWidth = static_cast<int>(SwatchRadius);
    // 20 * 19 / 60 is 6.33, rounded to 6, so swatch 0 spans (577, 17) to (617, 29).
    const int halfHeight = static_cast<int>(std::lround(SwatchRadius * SwatchAspect));
    for (int swatch = 0; swatch < SwatchCount; ++swatch) {
        const Point middle{SwatchX, SwatchTopY + SwatchSpacing * swatch};
        targets.push_back({middle,
                           {middle.X - halfWidth, middle.Y - halfHeight},
                           {middle.X + halfWidth, middle.Y + halfHeight},
                           PaintTargetId + swatch});
    }
    for (const char word : {'W', 'F'})
        if (const auto target = BarWordTarget(menuLine, word, MenuTargetId + word))
            targets.push_back(*target);
    for (const ColourArea& area : FindColourAreas(services.Screen, {ScanLeftX, ScanTopY},
                                                  {ScanRightX, ScanBottomY}, FewestPlacePixels))
        targets.push_back({area.Inside, area.From, area.To,
                           PlaceTargetId + area.First.Y * Display::Width + area.First.X});
    return targets;
}

} // namespace garmentia::artist
