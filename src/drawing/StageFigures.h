#pragma once
// The figures on the stage: taking one down from the top shelf and drawing it from its
// figure file, and putting it back. A figure's bare picture is kept as its side's stage
// image, so a garment put away can be undone by putting that image back.
#include <array>
#include <string>

#include "drawing/DrawingState.h"
#include "input/PointerImages.h"
#include "platform/Display.h"
#include "platform/ScreenServices.h"

namespace garmentia {

// Where drawings land on each side: a drawing's x is added to its side's FigureX.
inline constexpr int GFigureX = 158;
inline constexpr int BFigureX = 210;

inline constexpr Point GStageTopLeft{150, 70};
inline constexpr Point BStageTopLeft{334, 70};
inline constexpr int StageWidth = 151;
inline constexpr int StageHeight = 236;

// The stage area of a side ends here, inclusive, as the screen's image calls take it.
constexpr Point StageBottomRight(Point topLeft) {
    return {topLeft.X + StageWidth - 1, topLeft.Y + StageHeight - 1};
}

// The eight figure pictures on the top shelf, top-left corners at y 9, in screen order:
// G figures 1-4 from the left, then B figures 4, 3, 2, 1.
inline constexpr int ShelfPictureY = 9;
inline constexpr std::array<int, 8> ShelfPictureX{128, 176, 224, 272, 328, 376, 424, 472};
// The shelf board's lit top edge runs along the pictures' bottom row. Each picture carries
// that edge in its own bottom row: taking a figure blanks its place, and only what the
// picture brings back when it is put away with XOR can close the edge again.
inline constexpr int ShelfEdgeLitY = ShelfPictureY + IconSize - 1;
inline constexpr int ShelfEdgeLitAttribute = 8;

// PutFigureAway clears the G side for a pointer left of this x, the B side from it on.
inline constexpr int BShelfFirstX = 319;

inline constexpr int FiguresPerSide = 4;

// Index into FigureIcons (and the shelf places) of figure 1-4 of a side: G figures stand
// 1-4 from the left, B figures 4-1 after them.
int ShelfPlace(bool gSide, int figure);

struct ShelfFigure {
    bool GSide;
    int Figure;
};
// The figure whose picture stands at shelf place 0-7.
ShelfFigure FigureAtShelfPlace(int place);

// "GARMGRBA.DWG" ... "GARMBDGA.DWG"
std::string FigureFileName(bool gSide, int figure);

// Draws the figure of the side FigureX names (GFigure or BFigure) from its figure file,
// after a short tune, and shows its shelf place empty. Esc stops the drawing where it is. A
// file that cannot be read flashes "< NAME not found or corrupt! >" on row 42 at once.
// Either way what stands on the stage becomes the side's stage image.
void TakeFigure(DrawingState& state, ScreenServices& services);

// Puts the figure of the side PointerX is on back on the shelf: its picture shows again,
// and its stage area is cleared to EmptyStageImage (its clothes are the closet command's).
void PutFigureAway(DrawingState& state, ScreenServices& services);

} // namespace garmentia
