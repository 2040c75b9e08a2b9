/*
 * Computes where the picture lies in an output and converts points between the two. FitPicture
 * makes the rectangle that the other functions take, and they must get the one made for the
 * current output size. ScreenPointAt and WindowPointOf rest on a pair of integer formulas that
 * have to change together, or clicks and drawing drift apart.
 */
#include "platform/PictureLayout.h"

#include <algorithm>
#include <cstdint>

namespace garmentia {

namespace {

// Nearest-pixel sampling at pixel centres: output pixel i of `outputSize` shows source
// pixel floor((i + 0.5) * sourceSize / outputSize), which spreads the repeats evenly.
int SourceIndexAt(int outputIndex, int outputSize, int sourceSize) {
    // Doubling both sides keeps the half pixel in whole numbers. From 350 rows to 480, output row
    // 2 gives 5 * 350 / 960 = 1 and row 3 gives 7 * 350 / 960 = 2.
    const std::int64_t numerator = (2 * std::int64_t{outputIndex} + 1) * sourceSize;
    return static_cast<int>(numerator / (2 * std::int64_t{outputSize}));
}

// The first output pixel that shows source pixel `sourceIndex`.
int FirstOutputIndexOf(int sourceIndex, int outputSize, int sourceSize) {
    // Solves SourceIndexAt's formula for the smallest output index, rounding up. For source row 2
    // of 350 shown on 480, (1920 - 350) / 700 rounds up to 3.
    const std::int64_t numerator = 2 * std::int64_t{outputSize} * sourceIndex - sourceSize;
    const std::int64_t denominator = 2 * std::int64_t{sourceSize};
    const std::int64_t first = numerator <= 0 ? 0 : (numerator + denominator - 1) / denominator;
    return static_cast<int>(first);
}

} // namespace

int LargestWholeScale(int width, int height) {
    return std::max(1, std::min(width / PictureBaseWidth, height / PictureBaseHeight));
}

PictureRect FitPicture(int outputWidth, int outputHeight) {
    PictureRect picture;
    // The default rectangle is Empty(), which the functions below test before they divide by its
    // size.
    if (outputWidth <= 0 || outputHeight <= 0) return picture;
    if (outputWidth >= PictureBaseWidth && outputHeight >= PictureBaseHeight) {
        const int scale = LargestWholeScale(outputWidth, outputHeight);
        picture.Width = PictureBaseWidth * scale;
        picture.Height = PictureBaseHeight * scale;
    } else if (outputWidth * 3 <= outputHeight * 4) {
        // Cross-multiplying compares the shapes without rounding. An output of 600x460 has 1800 <=
        // 1840, so width is the limit and the picture is 600x450.
        picture.Width = outputWidth;
        picture.Height = outputWidth * 3 / 4;
    } else {
        picture.Height = outputHeight;
        picture.Width = outputHeight * 4 / 3;
    }
    // When the spare space is odd, the right or bottom bar is one pixel wider.
    picture.X = (outputWidth - picture.Width) / 2;
    picture.Y = (outputHeight - picture.Height) / 2;
    return picture;
}

bool IsOverPicture(const PictureRect& picture, int windowX, int windowY) {
    return !picture.Empty() && windowX >= picture.X && windowX < picture.X + picture.Width &&
           windowY >= picture.Y && windowY < picture.Y + picture.Height;
}

Point ScreenPointAt(const PictureRect& picture, int windowX, int windowY) {
    if (picture.Empty()) return {};
    // Clamping before the conversion keeps the source index on the screen even for points over the
    // bars.
    const int column = std::clamp(windowX - picture.X, 0, picture.Width - 1);
    const int row = std::clamp(windowY - picture.Y, 0, picture.Height - 1);
    return {SourceIndexAt(column, picture.Width, Display::Width),
            SourceIndexAt(row, picture.Height, Display::Height)};
}

Point WindowPointOf(const PictureRect& picture, Point screen) {
    if (picture.Empty()) return {picture.X, picture.Y};
    const int x = std::clamp(screen.X, 0, Display::LastX);
    const int y = std::clamp(screen.Y, 0, Display::LastY);
    return {picture.X + FirstOutputIndexOf(x, picture.Width, Display::Width),
            picture.Y + FirstOutputIndexOf(y, picture.Height, Display::Height)};
}

} // namespace garmentia
