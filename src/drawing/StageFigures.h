#pragma once
// The figures on the stage: taking one down from the top shelf and drawing it from its
// figure file, and putting it back. A figure's bare picture is kept as its side's stage
// image, so a garment put away can be undone by putting that image back.
#include <string>

#include "platform/Display.h"
#include "platform/ScreenServices.h"
#include "shell/GameState.h"

namespace garmentia {

// Where drawings land on each side: a drawing's x is added to its side's FigureX.
inline constexpr int GFigureX = 158;
inline constexpr int BFigureX = 210;

inline constexpr Point GStageTopLeft{150, 70};
inline constexpr Point BStageTopLeft{334, 70};
inline constexpr int StageWidth = 151;
inline constexpr int StageHeight = 236;

// PutFigureAway clears the G side for a pointer left of this x, the B side from it on.
inline constexpr int BShelfFirstX = 319;

// Index into FigureIcons (and the shelf places) of figure 1-4 of a side: G figures stand
// 1-4 from the left, B figures 4-1 after them.
int ShelfPlace(bool gSide, int figure);
// "GARMGRBA.DWG" ... "GARMBDGA.DWG"
std::string FigureFileName(bool gSide, int figure);

// Draws the figure of the side FigureX names (GFigure or BFigure) from its figure file,
// after a short tune, and shows its shelf place empty. Esc stops the drawing where it is. A
// file that cannot be read flashes "< NAME not found or corrupt! >" on row 42 at once.
// Either way what stands on the stage becomes the side's stage image.
void TakeFigure(GameState& state, ScreenServices& services);

// Puts the figure of the side PointerX is on back on the shelf: its picture shows again,
// its stage area is cleared to EmptyStageImage and its worn list emptied; ActiveKind 0.
void PutFigureAway(GameState& state, ScreenServices& services);

} // namespace garmentia
