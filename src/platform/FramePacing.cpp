#include "platform/FramePacing.h"

#include "platform/TextCursor.h"

namespace garmentia {

const std::vector<std::uint32_t>* FramePacing::TakeDueFrame(const Display& screen,
                                                            double nowSeconds) {
    if (nowSeconds - lastShownSeconds_ < FrameSeconds) return nullptr;
    // Only the text screen has a hardware cursor; graphics screens never show one.
    const bool cursorOn = TextCursorLit(screen, nowSeconds);
    if (!damaged_ && screen.ChangeCount() == shownChange_ && cursorOn == shownCursorOn_)
        return nullptr;
    screen.RenderVisibleRgb(rgb_);
    if (cursorOn) DrawTextCursor(screen, rgb_);
    shownChange_ = screen.ChangeCount();
    shownCursorOn_ = cursorOn;
    damaged_ = false;
    lastShownSeconds_ = nowSeconds;
    return &rgb_;
}

} // namespace garmentia
