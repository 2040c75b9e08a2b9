/*
 * Derives the blink from the caller's time alone and paints the cursor as a solid bar into an RGB
 * page. Neither function keeps state, so each frame can ask afresh.
 */
#include "platform/TextCursor.h"

#include <algorithm>
#include <cmath>

namespace garmentia {

bool TextCursorLit(const Display& screen, double nowSeconds) {
    // The full period is 0.54 s: at 1.2 s the remainder is 0.12 and the cursor is lit, at 1.0 s it
    // is 0.46 and dark.
    return screen.Mode() == ScreenMode::Text && screen.CursorVisible() &&
           std::fmod(nowSeconds, 2 * CursorBlinkSeconds) < CursorBlinkSeconds;
}

void DrawTextCursor(const Display& screen, std::vector<std::uint32_t>& rgb) {
    const int cellWidth = Display::Width / screen.TextColumns();
    const int cellHeight = Display::Height / screen.TextRows();
    const int left = (screen.CursorColumn() - 1) * cellWidth;
    const int bottom = screen.CursorRow() * cellHeight - 1;
    // A cursor outside the page is not drawn, which keeps the fill below inside the page.
    if (left < 0 || left + cellWidth > Display::Width || bottom < 2 || bottom >= Display::Height)
        return;
    const std::uint32_t colour =
        Display::RgbOf(screen.Palette()[static_cast<std::size_t>(screen.Foreground() & 15)]);
    // An underline on the cell's last lines but one, as the PC's text cursor.
    for (int y = bottom - 2; y < bottom; ++y) {
        const auto row = rgb.begin() + y * Display::Width + left;
        std::fill(row, row + cellWidth, colour);
    }
}

} // namespace garmentia
