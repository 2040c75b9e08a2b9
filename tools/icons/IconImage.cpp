/*
 * Cuts a square icon out of a rendered screen held as one row-by-row vector of 0xRRGGBB values.
 * FindFigure boxes what differs from the background, FindPortrait turns such a box into one around
 * its top part, and ScaleToSquare averages samples of either box into icon pixels. Regions include
 * both edges, so an extent is last minus first plus one.
 */
#include "IconImage.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace garmentia::icons {
namespace {

// 640x350 fills a 4:3 screen, so a pixel is this many times as tall as it is wide.
constexpr double PixelAspect = 480.0 / 350.0;

std::uint32_t PixelAt(const std::vector<std::uint32_t>& rgb, const Region& within,
                      std::uint32_t background, int x, int y) {
    // A portrait or a margin can reach past `within`, even to negative coordinates, so this test
    // must come before the index is formed.
    if (x < within.Left || x > within.Right || y < within.Top || y > within.Bottom)
        return background;
    return rgb[static_cast<std::size_t>(y * Display::Width + x)];
}

// Sums of the red, green and blue channels.
using ChannelSums = std::array<double, 3>;

void AddColour(ChannelSums& sums, std::uint32_t colour) {
    sums[0] += static_cast<double>((colour >> 16) & 0xFF);
    sums[1] += static_cast<double>((colour >> 8) & 0xFF);
    sums[2] += static_cast<double>(colour & 0xFF);
}

std::uint32_t AverageColour(const ChannelSums& sums, int count) {
    std::uint32_t colour = 0;
    // A mean of values up to 255 rounds to at most 255, so no channel spills into its neighbour.
    for (double sum : sums)
        colour = (colour << 8) | static_cast<std::uint32_t>(std::lround(sum / count));
    return colour;
}

} // namespace

Region FindFigure(const std::vector<std::uint32_t>& rgb, const Region& within,
                  std::uint32_t background) {
    // Starts inside out, so the first differing pixel sets all four edges. If there is none, Left
    // stays greater than Right, which the return tests.
    Region found{within.Right + 1, within.Bottom + 1, within.Left - 1, within.Top - 1};
    for (int y = within.Top; y <= within.Bottom; ++y)
        for (int x = within.Left; x <= within.Right; ++x) {
            if (rgb[static_cast<std::size_t>(y * Display::Width + x)] == background) continue;
            found = {std::min(found.Left, x), std::min(found.Top, y), std::max(found.Right, x),
                     std::max(found.Bottom, y)};
        }
    return found.Left > found.Right ? within : found;
}

Region FindPortrait(const std::vector<std::uint32_t>& rgb, const Region& figure,
                    std::uint32_t background, int heightPercent) {
    // A figure 200 rows tall at 33 percent gives 66 rows, and 66 * 1.371 rounds to 91 pixels
    // across.
    const int rows = std::max(1, (figure.Bottom - figure.Top + 1) * heightPercent / 100);
    const int across = static_cast<int>(std::lround(rows * PixelAspect));
    long sum = 0, count = 0;
    for (int y = figure.Top; y < figure.Top + rows / 2; ++y)
        for (int x = figure.Left; x <= figure.Right; ++x)
            if (rgb[static_cast<std::size_t>(y * Display::Width + x)] != background) {
                sum += x;
                ++count;
            }
    // With a single row the loop above scans nothing, so the figure's own centre stands in and
    // division by zero is avoided.
    const int middle = count > 0 ? static_cast<int>(sum / count) : (figure.Left + figure.Right) / 2;
    // A little room above the top, as much as a twentieth of the portrait.
    const int top = figure.Top - rows / 20;
    const int left = middle - across / 2;
    return {left, top, left + across - 1, top + rows - 1};
}

std::vector<std::uint32_t> ScaleToSquare(const std::vector<std::uint32_t>& rgb,
                                         const Region& within, const Region& figure,
                                         std::uint32_t background, int size, int marginPercent) {
    // In square units: screen pixels across, screen pixels times PixelAspect down.
    const double width = figure.Right - figure.Left + 1;
    const double height = (figure.Bottom - figure.Top + 1) * PixelAspect;
    // The margin must stay below 100. A longer side of 184 with 8 percent gives 184 * 100 / 92 =
    // 200.
    const double side = std::max(width, height) * 100.0 / (100 - marginPercent);
    const double left = figure.Left + width / 2 - side / 2;
    const double top = figure.Top * PixelAspect + height / 2 - side / 2;
    // Screen pixels across per icon pixel: 3.125 leads to 8 samples each way.
    const double step = side / size;
    // Enough samples per icon pixel that no screen pixel is skipped when shrinking.
    const int samples = std::max(2, static_cast<int>(std::ceil(step)) * 2);
    std::vector<std::uint32_t> icon(static_cast<std::size_t>(size * size));
    for (int row = 0; row < size; ++row)
        for (int column = 0; column < size; ++column) {
            ChannelSums sums{};
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx) {
                    // The half puts each sample in the middle of its subcell. Flooring below
                    // matters left of the screen, where a plain cast would turn -0.5 into column
                    // 0.
                    const double u = left + (column + (sx + 0.5) / samples) * step;
                    const double v = top + (row + (sy + 0.5) / samples) * step;
                    AddColour(sums,
                              PixelAt(rgb, within, background, static_cast<int>(std::floor(u)),
                                      static_cast<int>(std::floor(v / PixelAspect))));
                }
            icon[static_cast<std::size_t>(row * size + column)] =
                AverageColour(sums, samples * samples);
        }
    return icon;
}

} // namespace garmentia::icons
