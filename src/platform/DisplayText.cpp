// The text overlay: characters of the game's font drawn opaquely into the active page.
// Graphics mode uses 8x8 cells; text mode stretches each glyph to 8x14 (16x14 at 40
// columns) so that the same page memory holds a full text screen.
#include <cstring>

#include "platform/Display.h"
#include "platform/Errors.h"
#include "platform/Font8x8.h"

namespace garmentia {

int Display::CellWidth() const {
    return mode_ == ScreenMode::Graphics ? 8 : Width / textColumns_;
}

int Display::CellHeight() const {
    return mode_ == ScreenMode::Graphics ? 8 : Height / textRows_;
}

void Display::SetColour(int foreground, int background) {
    // Anything outside 0-15 (the -1 of "leave it") keeps the current colour.
    if (foreground >= 0 && foreground <= 15) foreground_ = foreground;
    if (background >= 0 && background <= 15) background_ = background;
}

int Display::Locate(int row, int column) {
    if (row < 1 || row > textRows_ || column < 1 || column > textColumns_)
        return IllegalFunctionCall;
    cursorRow_ = row;
    cursorColumn_ = column;
    wrapPending_ = false;
    return NoError;
}

void Display::DrawCell(int row, int column, unsigned char code) {
    const int cellWidth = CellWidth();
    const int cellHeight = CellHeight();
    std::uint8_t* top = ActivePixels() + (row - 1) * cellHeight * Width + (column - 1) * cellWidth;
    const std::uint8_t* glyph = Font8x8[code];
    for (int y = 0; y < cellHeight; ++y) {
        // Scaling by whole source rows keeps glyph rows 0 and 7 at the cell's edges.
        const std::uint8_t bits = glyph[y * 8 / cellHeight];
        std::uint8_t* pixel = top + y * Width;
        for (int x = 0; x < cellWidth; ++x) {
            const bool lit = (bits << (x * 8 / cellWidth)) & 0x80;
            pixel[x] = static_cast<std::uint8_t>(lit ? foreground_ : background_);
        }
    }
}

void Display::FillTextRows(int topRow, int bottomRow, int attribute) {
    const int cellHeight = CellHeight();
    std::memset(ActivePixels() + (topRow - 1) * cellHeight * Width, attribute,
                static_cast<std::size_t>((bottomRow - topRow + 1) * cellHeight * Width));
}

void Display::AdvanceLine() {
    cursorColumn_ = 1;
    wrapPending_ = false;
    if (cursorRow_ < windowBottom_) {
        ++cursorRow_;
        return;
    }
    cursorRow_ = windowBottom_;
    if (windowBottom_ > windowTop_) {
        const int rowBytes = CellHeight() * Width;
        std::uint8_t* windowStart = ActivePixels() + (windowTop_ - 1) * rowBytes;
        std::memmove(windowStart, windowStart + rowBytes,
                     static_cast<std::size_t>((windowBottom_ - windowTop_) * rowBytes));
    }
    FillTextRows(windowBottom_, windowBottom_, background_);
}

void Display::Print(std::string_view text, bool lineEnd) {
    for (const char character : text) {
        // The cursor stays on the last column until another character needs the room, so a
        // full-width row on the bottom line does not scroll the screen.
        if (wrapPending_) AdvanceLine();
        DrawCell(cursorRow_, cursorColumn_, static_cast<unsigned char>(character));
        if (cursorColumn_ == textColumns_)
            wrapPending_ = true;
        else
            ++cursorColumn_;
    }
    if (lineEnd) AdvanceLine();
    MarkChanged();
}

int Display::SetTextWindow(int topRow, int bottomRow) {
    if (topRow < 1 || bottomRow > textRows_ || topRow > bottomRow) return IllegalFunctionCall;
    windowTop_ = topRow;
    windowBottom_ = bottomRow;
    cursorRow_ = topRow;
    cursorColumn_ = 1;
    wrapPending_ = false;
    return NoError;
}

void Display::ResetTextWindow() {
    SetTextWindow(1, textRows_);
}

void Display::Clear() {
    if (mode_ == ScreenMode::Text) {
        FillTextRows(windowTop_, windowBottom_, background_);
    } else {
        for (int y = clipTop_; y <= clipBottom_; ++y)
            std::memset(ActivePixels() + y * Width + clipLeft_, background_,
                        static_cast<std::size_t>(clipRight_ - clipLeft_ + 1));
    }
    cursorRow_ = windowTop_;
    cursorColumn_ = 1;
    wrapPending_ = false;
    MarkChanged();
}

} // namespace garmentia
