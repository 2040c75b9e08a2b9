#pragma once
// When a window or a page shows the picture again: once the screen changed, the text cursor
// blinked or the surface lost what it showed, and at most once a frame, so a game that draws
// fast costs no more than the display can show. The window and the page differ only in how
// they put the picture up.
#include <cstdint>
#include <vector>

#include "platform/Display.h"

namespace garmentia {

class FramePacing {
  public:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    // The visible page as RGB with the text cursor drawn in, when it is due at `nowSeconds`;
    // nullptr while what was last handed out is still right or less than a frame old. What
    // is handed out counts as shown.
    const std::vector<std::uint32_t>* TakeDueFrame(const Display& screen, double nowSeconds);
    // The surface lost its picture (uncovered, resized, switched to or from full screen).
    void MarkDamaged() { damaged_ = true; }

  private:
    std::vector<std::uint32_t> rgb_;
    std::uint64_t shownChange_ = 0;
    bool shownCursorOn_ = false;
    bool damaged_ = true; // nothing shown yet
    double lastShownSeconds_ = -1.0;
};

} // namespace garmentia
