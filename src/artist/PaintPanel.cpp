#include "artist/PaintPanel.h"

#include <array>

#include "artist/ArtistGeometry.h"
#include "artist/ArtistPaint.h"
#include "common/ErrorTrap.h"

namespace garmentia::artist {
namespace {

constexpr int Black = 0, Grey = 7;
constexpr int NoSwatchFill = -1; // the white swatch stays as the face is

// What fills swatch k: attributes 0-15 without 9, then the three patterns.
constexpr std::array<int, SwatchCount> SwatchPaints{
    0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, NoSwatchFill, 17, 18, 19};

void DrawFramedFace(ClosetState& state, Display& screen) {
    screen.FilledBox(PanelShadowFrom, PanelShadowTo, ShadowAttribute);
    screen.Box(PanelOutlineFrom, PanelOutlineTo, OutlineAttribute);
    // The face turns white; the strips of 9 left at the left and bottom are the shadow.
    Guard(state, screen.Fill(PanelFaceSeed, WhitePaint, OutlineAttribute));
    screen.Box(PanelFrameFrom, PanelFrameTo, Black);
    screen.Box(PaintBoxFrom, PaintBoxTo, Black);
    screen.Line({PanelDividerX, PanelFrameFrom.Y}, {PanelDividerX, PanelFrameTo.Y}, Black);
    // The frame round the box and the swatch column turns grey; the box stays white.
    Guard(state, screen.Fill(PanelFrameSeed, Grey, Black));
    screen.Line({PaintBoxTo.X, PaintBoxFrom.Y}, {PanelDividerX, PanelFrameFrom.Y}, Black);
    screen.Line({PaintBoxTo.X, PaintBoxTo.Y - 1}, {PanelDividerX, PanelFrameTo.Y}, Black);
}

void DrawSwatch(ClosetState& state, Display& screen, int k) {
    const Point centre{SwatchX, SwatchTopY + SwatchSpacing * k};
    screen.Ellipse(centre, SwatchRadius, Black, 0.0, 0.0, SwatchAspect);
    const int paint = SwatchPaints[static_cast<std::size_t>(k)];
    if (paint == NoSwatchFill) return;
    if (IsPatternPaint(paint)) {
        // A solid coat goes on first, as under every pattern fill of the mode.
        Guard(state, screen.Fill(centre, ShadowAttribute, Black));
        Guard(state, screen.TileFill(centre, PatternOfPaint(state, paint), Black));
    } else {
        Guard(state, screen.Fill(centre, paint, Black));
    }
}

} // namespace

void DrawPaintPanel(ClosetState& state, ScreenServices& services) {
    Display& screen = services.Screen;
    DrawFramedFace(state, screen);
    for (int k = 0; k < SwatchCount; ++k)
        DrawSwatch(state, screen, k);
    screen.Box(PaintBoxFrom, PaintBoxTo, ShadowAttribute);
}

void ShowPaintInBox(ClosetState& state, ScreenServices& services, int paint) {
    Display& screen = services.Screen;
    Guard(state, screen.Fill(PaintBoxCentreSeed, 0, ShadowAttribute));
    if (IsPatternPaint(paint))
        Guard(state,
              screen.TileFill(PaintBoxCentreSeed, PatternOfPaint(state, paint), ShadowAttribute));
    else
        Guard(state, screen.Fill(PaintBoxTopSeed, paint, ShadowAttribute));
}

} // namespace garmentia::artist
