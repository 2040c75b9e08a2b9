#pragma once
// The page's canvas: 640x350 pixels, which the page stretches to 4:3 with sharp edges.
// Redrawn only when the picture changed or the text cursor blinked, at most once a frame.
#include <cstdint>
#include <vector>

#include "platform/Display.h"
#include "platform/FramePacing.h"

namespace garmentia {

class WebCanvas {
  public:
    void PresentIfDue(const Display& screen, double nowSeconds);

  private:
    FramePacing frames_;
    std::vector<std::uint8_t> rgba_;
};

} // namespace garmentia
