// Modes, pages, the palette and what a presenter reads back from the display.
#include <algorithm>

#include "platform/Display.h"
#include "platform/Errors.h"

namespace garmentia {
namespace {

// Attribute 6 breaks the run: 20 sets the strong red and weak green bits, giving brown 0xAA5500
// where 6 would give 0xAAAA00.
constexpr std::array<int, 16> DefaultPalette = {0,  1,  2,  3,  4,  5,  20, 7,
                                                56, 57, 58, 59, 60, 61, 62, 63};

bool IsPage(int page) {
    return page >= 0 && page < Display::PageCount;
}

} // namespace

std::size_t ImageBlock::BytesFor(int width, int height) {
    // Rows round up to whole bytes: 10x3 pixels take 2 bytes a plane, so 4 + 3 * 4 * 2 = 28. A
    // negative size counts as zero and leaves just the 4-byte header.
    const auto rowBytes = static_cast<std::size_t>((std::max(width, 0) + 7) / 8);
    return 4 + static_cast<std::size_t>(std::max(height, 0)) * 4 * rowBytes;
}

Display::Display() {
    ResetScreen(ScreenMode::Text, WideTextColumns, PlainTextRows);
}

// Blanks both pages and restores the default palette, colours, cursor position, text window and
// viewport. The active and visible page numbers and the cursor's visibility stay as they were, so
// the mode setters choose their pages after calling this.
void Display::ResetScreen(ScreenMode mode, int columns, int rows) {
    for (Page& page : pages_)
        page.fill(0);
    palette_ = DefaultPalette;
    mode_ = mode;
    textColumns_ = columns;
    textRows_ = rows;
    windowTop_ = 1;
    windowBottom_ = rows;
    foreground_ = 7;
    background_ = 0;
    cursorRow_ = 1;
    cursorColumn_ = 1;
    wrapPending_ = false;
    ResetViewport();
    MarkChanged();
}

int Display::SetGraphicsMode(int activePage, int visiblePage) {
    if (!IsPage(activePage) || !IsPage(visiblePage)) return IllegalFunctionCall;
    if (mode_ != ScreenMode::Graphics)
        ResetScreen(ScreenMode::Graphics, GraphicsTextColumns, GraphicsTextRows);
    activePage_ = activePage;
    visiblePage_ = visiblePage;
    MarkChanged();
    return NoError;
}

int Display::SetTextMode(int columns, int activePage, int visiblePage) {
    if ((columns != WideTextColumns && columns != NarrowTextColumns) || !IsPage(activePage) ||
        !IsPage(visiblePage))
        return IllegalFunctionCall;
    // Asking again for the current width just switches pages; going from 80 to 40 columns blanks
    // both pages and resets the palette.
    if (mode_ != ScreenMode::Text || columns != textColumns_)
        ResetScreen(ScreenMode::Text, columns, PlainTextRows);
    activePage_ = activePage;
    visiblePage_ = visiblePage;
    MarkChanged();
    return NoError;
}

int Display::SetTextGrid(int columns, int rows) {
    const bool fits =
        mode_ == ScreenMode::Graphics
            ? columns == GraphicsTextColumns && rows == GraphicsTextRows
            : (columns == WideTextColumns || columns == NarrowTextColumns) && rows == PlainTextRows;
    if (!fits) return IllegalFunctionCall;
    if (columns == textColumns_ && rows == textRows_) return NoError;
    // A new grid starts on a blank screen, as a mode change does, but keeps the palette.
    const std::array<int, 16> palette = palette_;
    ResetScreen(mode_, columns, rows);
    palette_ = palette;
    return NoError;
}

int Display::SetPalette(const std::array<int, 16>& displayColours) {
    // All sixteen entries are checked before any is stored, so one bad value leaves the old
    // palette whole.
    if (std::any_of(displayColours.begin(), displayColours.end(),
                    [](int colour) { return colour < 0 || colour > 63; }))
        return IllegalFunctionCall;
    palette_ = displayColours;
    MarkChanged();
    return NoError;
}

std::uint32_t Display::RgbOf(int displayColour) {
    // Each gun has a two-thirds bit (0-2) and a one-third bit (3-5).
    const auto gun = [displayColour](int strongBit) -> std::uint32_t {
        // For 20 (binary 010100) red has its strong bit, 0xAA, green its weak bit, 0x55, and blue
        // neither: 0xAA5500. Both bits together give 0xFF.
        return ((displayColour >> strongBit) & 1 ? 0xAAu : 0u) +
               ((displayColour >> (strongBit + 3)) & 1 ? 0x55u : 0u);
    };
    return gun(2) << 16 | gun(1) << 8 | gun(0);
}

int Display::CopyPage(int source, int destination) {
    if (!IsPage(source) || !IsPage(destination)) return IllegalFunctionCall;
    // Pixels alone are copied; text cursor, colours and viewport are shared by the pages.
    pages_[static_cast<std::size_t>(destination)] = pages_[static_cast<std::size_t>(source)];
    MarkChanged();
    return NoError;
}

void Display::RenderVisibleRgb(std::vector<std::uint32_t>& rgb) const {
    std::array<std::uint32_t, 16> colours{};
    // Pages hold attributes, not colours, so a palette change recolours the picture without
    // touching a pixel.
    for (std::size_t i = 0; i < colours.size(); ++i)
        colours[i] = RgbOf(palette_[i]);
    const Page& page = pages_[static_cast<std::size_t>(visiblePage_)];
    rgb.resize(page.size());
    // The mask keeps the index inside the sixteen colours even if a byte written through
    // MutablePageData has higher bits set.
    std::transform(page.begin(), page.end(), rgb.begin(),
                   [&colours](std::uint8_t attribute) { return colours[attribute & 15]; });
}

} // namespace garmentia
