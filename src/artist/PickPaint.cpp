/*
 * Turns the pixel or pattern swatch under the pointer into the current paint, then refreshes the
 * box and the checkpoint.
 */
#include "artist/PickPaint.h"

#include <array>

#include "artist/ArtistGeometry.h"
#include "artist/ArtistPaint.h"
#include "artist/PaintPanel.h"
#include "common/ErrorTrap.h"

namespace garmentia::artist {
namespace {

// The ranges overlap by three rows; the first that holds y wins.
constexpr std::array<PatternRange, 3> PatternRanges{{
    {254, 272, FirstPatternPaint},
    {270, 288, FirstPatternPaint + 1},
    {286, 304, FirstPatternPaint + 2},
}};

} // namespace

int PaintAt(const Display& screen, int x, int y) {
    int paint = screen.ReadPoint({x, y});
    if (paint == ShadowAttribute) paint = OutlineAttribute;
    if (x > PatternPickMinX && y > PatternPickMinY) {
        // Row 271 lies in the first two ranges and gives 17; below row 304 none matches and the
        // pixel's own attribute counts.
        for (const PatternRange& range : PatternRanges) {
            if (y >= range.Top && y <= range.Bottom) return range.Paint;
        }
    }
    return paint;
}

int PickPaint(ClosetState& state, ScreenServices& services, int x, int y, ArtistPages pages) {
    const int paint = PaintAt(services.Screen, x, y);
    ShowPaintInBox(state, services, paint);
    // The copy follows the box refill, so a later whoops brings back a box that still matches the
    // paint.
    Guard(state, services.Screen.CopyPage(pages.Working, pages.Checkpoint));
    return paint;
}

} // namespace garmentia::artist
