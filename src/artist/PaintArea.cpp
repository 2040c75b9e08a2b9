#include "artist/PaintArea.h"

#include "artist/ArtistGeometry.h"
#include "artist/ArtistPaint.h"
#include "common/ErrorTrap.h"
#include "library/FlashMessage.h"

namespace garmentia::artist {
namespace {

constexpr int MessageColour = 10;
constexpr int Black = 0;

// Whether `border` occurs among the `count` pixels after `from` in the direction (dx, dy).
bool BorderAlong(const Display& screen, Point from, int dx, int dy, int count, int border) {
    for (int i = 1; i <= count; ++i) {
        if (screen.ReadPoint({from.X + dx * i, from.Y + dy * i}) == border) return true;
    }
    return false;
}

} // namespace

int FindBorder(const Display& screen, int x, int y) {
    const int here = screen.ReadPoint({x, y});
    int border = BorderNotFound;
    for (int above = y - 1; above >= ScanTopY && border == BorderNotFound; --above) {
        const int attribute = screen.ReadPoint({x, above});
        if (attribute != here) border = attribute;
    }
    if (border == BorderNotFound) return BorderNotFound;
    const Point at{x, y};
    const bool closed = BorderAlong(screen, at, 0, 1, ScanBottomY - y, border) &&
                        BorderAlong(screen, at, -1, 0, x - ScanLeftX, border) &&
                        BorderAlong(screen, at, 1, 0, ScanRightX - x, border);
    return closed ? border : BorderNotFound;
}

void PaintArea(ClosetState& state, ScreenServices& services, int x, int y, int paint) {
    const int border = FindBorder(services.Screen, x, y);
    if (border == BorderNotFound) {
        FlashMessage(state, services, ScreenColumns, "< Border not found! >", CommandBarRow,
                     state.SoundLevel, MessageColour);
        return;
    }
    if (border == paint) return;
    Display& screen = services.Screen;
    const Point seed{x, y};
    if (!IsPatternPaint(paint)) {
        Guard(state, screen.Fill(seed, paint, border));
        return;
    }
    // The black undercoat would join a black border and leave nothing for the pattern to
    // fill, so inside a black outline the pattern goes straight on.
    if (border != Black) Guard(state, screen.Fill(seed, Black, border));
    Guard(state, screen.TileFill(seed, PatternOfPaint(state, paint), border));
}

} // namespace garmentia::artist
