#pragma once
// Where the 640x350 picture sits in the window. The picture was made for tall pixels on a
// 4:3 monitor, so it is shown 4:3 (640x480 or a whole multiple), centred, with black bars
// around it. Window and screen coordinates convert through the same nearest-pixel rule the
// renderer samples with, so a click lands on the pixel drawn under it.
#include "platform/Display.h"

namespace garmentia {

struct PictureRect {
    int X = 0, Y = 0, Width = 0, Height = 0;
    bool Empty() const { return Width <= 0 || Height <= 0; }
};

inline constexpr int PictureBaseWidth = 640;
inline constexpr int PictureBaseHeight = 480;

// The largest whole multiple of 640x480 that fits width x height (at least 1).
int LargestWholeScale(int width, int height);

// The picture inside an output of width x height: the largest whole multiple of 640x480
// that fits, or, in a window smaller than 640x480, the largest 4:3 rectangle.
PictureRect FitPicture(int outputWidth, int outputHeight);

// The screen pixel under a window point; points over the bars clamp to the nearest edge.
Point ScreenPointAt(const PictureRect& picture, int windowX, int windowY);
bool IsOverPicture(const PictureRect& picture, int windowX, int windowY);

// A window point whose screen pixel is `screen` (the first one of its block).
Point WindowPointOf(const PictureRect& picture, Point screen);

} // namespace garmentia
