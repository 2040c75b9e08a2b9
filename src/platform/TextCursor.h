#pragma once
// The text screen's blinking underline cursor, as every window-like backend draws it over
// the visible page (graphics screens never show one).
#include <cstdint>
#include <vector>

#include "platform/Display.h"

namespace garmentia {

// The PC's text cursor blinks about twice a second.
inline constexpr double CursorBlinkSeconds = 0.27;

// Whether the cursor is lit at `nowSeconds`: text mode, cursor shown, and the lit half of
// its blink.
bool TextCursorLit(const Display& screen, double nowSeconds);

// Draws the cursor into `rgb` (the visible page as RenderVisibleRgb gives it).
void DrawTextCursor(const Display& screen, std::vector<std::uint32_t>& rgb);

} // namespace garmentia
