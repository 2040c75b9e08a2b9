#pragma once
// Where the artist mode's paint panel, its current-paint box and its swatches stand, where
// the pointer starts, and how far a paint looks for the border of the area under it.
#include "platform/Display.h"

namespace garmentia::artist {

// The paint panel: its white face, its outline and the shadow strips of attribute 9.
inline constexpr Point PanelShadowFrom{530, 14}, PanelShadowTo{620, 310};
inline constexpr Point PanelOutlineFrom{534, 11}, PanelOutlineTo{626, 307};
inline constexpr Point PanelFaceSeed{536, 15};
inline constexpr Point PanelFrameFrom{537, 14}, PanelFrameTo{623, 304};
inline constexpr Point PanelFrameSeed{540, 17};
inline constexpr int PanelDividerX = 570;

// The box that shows the current paint, and the two seeds it is refilled from.
inline constexpr Point PaintBoxFrom{537, 24}, PaintBoxTo{562, 299};
inline constexpr Point PaintBoxCentreSeed{540, 150}, PaintBoxTopSeed{540, 27};

// Swatch k (0-17) is an ellipse centred at (SwatchX, SwatchTopY + SwatchSpacing * k).
inline constexpr int SwatchCount = 18;
inline constexpr int SwatchX = 597, SwatchTopY = 23, SwatchSpacing = 16;
inline constexpr double SwatchRadius = 20.0, SwatchAspect = 19.0 / 60.0;

// Picks right of PatternPickMinX and below PatternPickMinY choose a fill pattern by their
// row: the first of the three overlapping ranges that holds y wins.
inline constexpr int PatternPickMinX = 577, PatternPickMinY = 254;
struct PatternRange {
    int Top, Bottom, Paint;
};

// Where the mode starts the pointer (inside the current-paint box).
inline constexpr Point StartPointer{544, 67};

// The border search of a paint goes no further than these lines.
inline constexpr int ScanTopY = 60, ScanBottomY = 300, ScanLeftX = 142, ScanRightX = 498;

} // namespace garmentia::artist
