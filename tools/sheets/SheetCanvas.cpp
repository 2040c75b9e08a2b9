/*
 * Collects stage pictures in one RGB buffer, filled with the gap colour at the start, and writes
 * it as a PNG. Cells are copied from the display's visible page, so each stage must be drawn
 * before its copy.
 */
#include "SheetCanvas.h"

#include "drawing/StageFigures.h"
#include "platform/PngWriter.h"

namespace garmentia::sheets {

namespace {
// 640x350 fills a 4:3 screen, so a pixel is 1.37 times as tall as it is wide.
constexpr int CellHeight = StageHeight * 11 / 8;
constexpr int Gap = 4;
constexpr std::uint32_t GapColour = 0x202020;
} // namespace

// Three columns need four gaps, hence the extra one. The buffer's size relies on width_ and
// height_ being declared before it.
SheetCanvas::SheetCanvas(int columns, int rows)
    : width_(columns * (StageWidth + Gap) + Gap), height_(rows * (CellHeight + Gap) + Gap),
      rgb_(static_cast<std::size_t>(width_ * height_), GapColour) {}

void SheetCanvas::CopyStage(const Display& display, const stage::StageSide& side, int column,
                            int row) {
    std::vector<std::uint32_t> page;
    display.RenderVisibleRgb(page);
    const int left = Gap + column * (StageWidth + Gap), top = Gap + row * (CellHeight + Gap);
    for (int y = 0; y < CellHeight; ++y) {
        // Eleven rows come from eight: y = 0 to 10 reads 0, 0, 1, 2, 2, 3, 4, 5, 5, 6, 7.
        const int sourceY = side.TopLeft.Y + y * 8 / 11;
        for (int x = 0; x < StageWidth; ++x)
            rgb_[static_cast<std::size_t>((top + y) * width_ + left + x)] =
                page[static_cast<std::size_t>(sourceY * Display::Width + side.TopLeft.X + x)];
    }
}

int SheetCanvas::Write(const std::string& path) const {
    return WritePng(path, rgb_, width_, height_);
}

} // namespace garmentia::sheets
