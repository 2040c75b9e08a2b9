#pragma once
// Turning a picture of the 640x350 screen into a square icon: the square is fitted around
// what differs from the background, with a margin, and pixels are shown as tall as a 4:3
// screen shows them.
#include <cstdint>
#include <vector>

#include "platform/Display.h"

namespace garmentia::icons {

struct Region {
    int Left, Top, Right, Bottom; // inclusive screen pixels
};

// The smallest region within `within` holding every pixel of `rgb` (a whole screen) that
// is not `background`; `within` itself when there is none.
Region FindFigure(const std::vector<std::uint32_t>& rgb, const Region& within,
                  std::uint32_t background);

// The head and shoulders of `figure` (a region FindFigure found): a region as wide as it is
// tall on a 4:3 screen, `heightPercent` of the figure's height, starting just above its top
// and centred across on the middle of what differs from `background` in its upper half (the head
// and its hat, not a purse held out at the side).
Region FindPortrait(const std::vector<std::uint32_t>& rgb, const Region& figure,
                    std::uint32_t background, int heightPercent);

// A `size` x `size` picture of `figure`, centred, with its longer side filling all but
// `marginPercent` of the square; each icon pixel is the average of the screen pixels it
// covers, and what lies outside `within` is `background`.
std::vector<std::uint32_t> ScaleToSquare(const std::vector<std::uint32_t>& rgb,
                                         const Region& within, const Region& figure,
                                         std::uint32_t background, int size, int marginPercent);

} // namespace garmentia::icons
