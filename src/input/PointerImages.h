#pragma once
// The pointer image file: one sheet of pictures that, put at (108, 0) on the fresh screen,
// holds the two pointers and the eight figure icons. The set-up cuts them into the image
// blocks of the state; the icons stay on the screen for the credits.
#include <array>

#include "input/InputState.h"
#include "platform/ScreenServices.h"

namespace garmentia {

inline constexpr const char* PointerImageFile = "GARMCSR.GRH";
inline constexpr std::size_t ImageSheetCapacityBytes = 11200;

// Screen places of the pictures; the sheet's own coordinates are these minus SheetOrigin.
inline constexpr Point SheetOrigin{108, 0};
inline constexpr int PointerWidth = 14, PointerHeight = 25;
inline constexpr Point GamePointerPlace{109, 11};
inline constexpr Point ArtistPointerPlace{503, 11};
inline constexpr int IconSize = 41;
// FigureIcons order, which is also the shelf's screen order from the left:
// G1, G2, G3, G4, B4, B3, B2, B1.
inline constexpr std::array<Point, 8> IconPlaces{
    {{138, 7}, {182, 7}, {226, 7}, {270, 7}, {314, 7}, {358, 7}, {402, 7}, {446, 7}}};
// Right of the sheet, where the fresh screen is still colour 0; its last column lies one
// pixel past the screen's edge and reads as 0 as well.
inline constexpr Point EmptyIconPlace{600, 7};
// The smallest sheet that reaches every picture above.
inline constexpr int SheetMinWidth = ArtistPointerPlace.X + PointerWidth - SheetOrigin.X;
inline constexpr int SheetMinHeight = IconPlaces[0].Y + IconSize - SheetOrigin.Y;

// Loads the sheet, shows it with XOR at SheetOrigin, cuts PointerImage and
// ArtistPointerImage (removing each from the screen again), FigureIcons and
// EmptyIconImage. A file that is missing, short, larger than the sheet's 11,200 bytes,
// without its mark or too small to hold the pictures ends the game: GameEnded(1) with a
// report naming the file and the fault.
void SetUpPointerImages(InputState& state, ScreenServices& services);

} // namespace garmentia
