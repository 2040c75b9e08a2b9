/*
 * Turns a due frame of 0xRRGGBB numbers into RGBA bytes and passes them to the page's script; when
 * no frame is due, nothing is converted or sent.
 */
#include "platform/web/WebCanvas.h"

#include <emscripten.h>

namespace garmentia {

namespace {

// The page's script owns the canvas; it copies the RGBA bytes into it.
EM_JS(void, ShowPictureOnPage, (const std::uint8_t* rgba, int width, int height), {
    Module.garmentia.showPicture(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
});

} // namespace

void WebCanvas::PresentIfDue(const Display& screen, double nowSeconds) {
    const std::vector<std::uint32_t>* rgb = frames_.TakeDueFrame(screen, nowSeconds);
    if (rgb == nullptr) return;
    rgba_.resize(rgb->size() * 4);
    for (std::size_t i = 0; i < rgb->size(); ++i) {
        // 0x123456 becomes the bytes 12 34 56 ff: each cast drops the higher bits, and the alpha
        // is fully opaque.
        rgba_[4 * i] = static_cast<std::uint8_t>((*rgb)[i] >> 16);
        rgba_[4 * i + 1] = static_cast<std::uint8_t>((*rgb)[i] >> 8);
        rgba_[4 * i + 2] = static_cast<std::uint8_t>((*rgb)[i]);
        rgba_[4 * i + 3] = 0xff;
    }
    ShowPictureOnPage(rgba_.data(), Display::Width, Display::Height);
}

} // namespace garmentia
