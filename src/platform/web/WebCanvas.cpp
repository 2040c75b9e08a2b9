#include "platform/web/WebCanvas.h"

#include <emscripten.h>

#include "platform/TextCursor.h"

namespace garmentia {

namespace {

// The page's script owns the canvas; it copies the RGBA bytes into it.
EM_JS(void, ShowPictureOnPage, (const std::uint8_t* rgba, int width, int height), {
    Module.garmentia.showPicture(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
});

} // namespace

void WebCanvas::PresentIfDue(const Display& screen, double nowSeconds) {
    if (nowSeconds - lastPresentSeconds_ < FrameSeconds) return;
    const bool cursorOn = TextCursorLit(screen, nowSeconds);
    if (presentedOnce_ && screen.ChangeCount() == presentedChange_ &&
        cursorOn == presentedCursorOn_)
        return;
    screen.RenderVisibleRgb(rgb_);
    if (cursorOn) DrawTextCursor(screen, rgb_);
    rgba_.resize(rgb_.size() * 4);
    for (std::size_t i = 0; i < rgb_.size(); ++i) {
        rgba_[4 * i] = static_cast<std::uint8_t>(rgb_[i] >> 16);
        rgba_[4 * i + 1] = static_cast<std::uint8_t>(rgb_[i] >> 8);
        rgba_[4 * i + 2] = static_cast<std::uint8_t>(rgb_[i]);
        rgba_[4 * i + 3] = 0xff;
    }
    ShowPictureOnPage(rgba_.data(), Display::Width, Display::Height);
    presentedChange_ = screen.ChangeCount();
    presentedCursorOn_ = cursorOn;
    presentedOnce_ = true;
    lastPresentSeconds_ = nowSeconds;
}

} // namespace garmentia
