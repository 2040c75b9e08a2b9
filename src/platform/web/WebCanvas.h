#pragma once
// The page's canvas: 640x350 pixels, which the page stretches to 4:3 with sharp edges.
// Redrawn only when the picture changed or the text cursor blinked, at most once a frame.
#include <cstdint>
#include <vector>

#include "platform/Display.h"

namespace garmentia {

class WebCanvas {
  public:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    void PresentIfDue(const Display& screen, double nowSeconds);

  private:
    std::vector<std::uint32_t> rgb_;
    std::vector<std::uint8_t> rgba_;
    std::uint64_t presentedChange_ = 0;
    bool presentedCursorOn_ = false;
    bool presentedOnce_ = false;
    double lastPresentSeconds_ = -1.0;
};

} // namespace garmentia
