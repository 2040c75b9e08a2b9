#pragma once
// Reads the text overlay back from page memory by matching each character cell against the
// game's font, so tests can assert on what the player sees rather than on calls made.
//
//   EXPECT_EQ(ReadTextRow(services.Screen, 43, 5, 12), "Please W");
//   CellContents cell = ReadTextCell(services.Screen, {20, 26}); // character and its colours
//
// Works in the graphics mode (8x8 cells) and the text modes (glyph rows stretched to the
// cell). A cell that matches no glyph reads as '\0'; a cell of one colour reads as a blank
// with that colour as its background (Foreground -1).
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/Display.h"

namespace garmentia {

extern const std::uint8_t Font8x8[256][8];

// What a cell of the text overlay shows.
struct CellContents {
    char Character = '\0';
    int Foreground = -1;
    int Background = -1;
};

namespace screen_text_detail {

inline int CellWidth(const Display& display) {
    return display.Mode() == ScreenMode::Graphics ? 8 : Display::Width / display.TextColumns();
}
inline int CellHeight(const Display& display) {
    return display.Mode() == ScreenMode::Graphics ? 8 : Display::Height / display.TextRows();
}

// The cell's attribute at glyph position (glyphX, glyphY) 0-7, as the text drawer scales it.
inline int SampleCell(const Display& display, int page, TextCell cell, int glyphX, int glyphY) {
    const int width = CellWidth(display), height = CellHeight(display);
    const int x = (cell.Column - 1) * width + (glyphX * width + 7) / 8;
    const int y = (cell.Row - 1) * height + (glyphY * height + 7) / 8;
    return display.PageData(page)[y * Display::Width + x];
}

inline bool GlyphMatches(const std::array<std::uint8_t, 8>& bits, int code) {
    for (std::size_t r = 0; r < 8; ++r)
        if (Font8x8[code][r] != bits[r]) return false;
    return true;
}

// The code whose glyph lights exactly the cells of `foreground`, searching printable ASCII
// (32-126) or, with printable false, the other codes; -1 when none does.
inline int FindGlyph(const std::array<std::array<int, 8>, 8>& cell, int foreground,
                     bool printable) {
    std::array<std::uint8_t, 8> bits{};
    for (std::size_t y = 0; y < 8; ++y)
        for (std::size_t x = 0; x < 8; ++x)
            if (cell[y][x] == foreground)
                bits[y] = static_cast<std::uint8_t>(bits[y] | (0x80 >> x));
    for (int code = 0; code < 256; ++code)
        if ((code >= 32 && code < 127) == printable && GlyphMatches(bits, code)) return code;
    return -1;
}

} // namespace screen_text_detail

// What `where` shows on `page` (the active page when -1).
inline CellContents ReadTextCell(const Display& display, TextCell where, int page = -1) {
    using namespace screen_text_detail;
    if (page < 0) page = display.ActivePage();
    std::array<std::array<int, 8>, 8> cell{};
    int first = -1, second = -1;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const int attribute = SampleCell(display, page, where, x, y);
            cell[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = attribute;
            if (first < 0)
                first = attribute;
            else if (attribute != first && second < 0)
                second = attribute;
        }
    }
    if (second < 0) return CellContents{' ', -1, first};
    // Printable characters in either colour order win over the rest of the font.
    for (const bool printable : {true, false}) {
        for (const auto& [foreground, background] : {std::pair{first, second}, {second, first}}) {
            const int code = FindGlyph(cell, foreground, printable);
            if (code >= 0) return CellContents{static_cast<char>(code), foreground, background};
        }
    }
    return CellContents{};
}

// Columns first..last (last 0: the grid's last column) of a row, one character per cell.
inline std::string ReadTextRow(const Display& display, int row, int firstColumn = 1,
                               int lastColumn = 0, int page = -1) {
    if (lastColumn == 0) lastColumn = display.TextColumns();
    std::string text;
    for (int column = firstColumn; column <= lastColumn; ++column)
        text += ReadTextCell(display, {row, column}, page).Character;
    return text;
}

} // namespace garmentia
