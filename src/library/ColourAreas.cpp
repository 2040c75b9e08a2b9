/*
 * Splits a screen rectangle into connected areas of one colour and measures each. FindColourAreas
 * copies the pixels into a Grid, then scans it row by row; each cell still unlabelled seeds a
 * flood fill in LabelArea, which marks the whole area so that the scan passes over it later. The
 * labels then let PixelNearestMiddle tell an area's own pixels from others in its bounding box.
 * Areas come out in the order in which the scan meets their first pixels.
 */
#include "library/ColourAreas.h"

#include <cstdlib>

namespace garmentia {
namespace {

struct Grid {
    Point From;
    int Width = 0, Height = 0;
    std::vector<int> Attributes, Labels;

    // Takes screen coordinates, which must lie inside the rectangle; cells run row by row from
    // From.
    std::size_t At(int x, int y) const {
        return static_cast<std::size_t>((y - From.Y) * Width + (x - From.X));
    }
};

Grid ReadGrid(const Display& screen, Point from, Point to) {
    // Both corners belong to the rectangle: (10, 5) to (12, 6) is 3 by 2, six cells.
    Grid grid{from, to.X - from.X + 1, to.Y - from.Y + 1, {}, {}};
    const auto cells = static_cast<std::size_t>(grid.Width * grid.Height);
    grid.Attributes.resize(cells);
    grid.Labels.assign(cells, -1);
    for (int y = from.Y; y <= to.Y; ++y)
        for (int x = from.X; x <= to.X; ++x)
            grid.Attributes[grid.At(x, y)] = screen.ReadPoint({x, y});
    return grid;
}

// Labels the area around `seed` and measures it.
ColourArea LabelArea(Grid& grid, Point seed, int label) {
    ColourArea area{grid.Attributes[grid.At(seed.X, seed.Y)], 0, seed, seed, seed, seed};
    // An explicit stack instead of recursion, so a large area cannot exhaust the call stack.
    std::vector<Point> open{seed};
    grid.Labels[grid.At(seed.X, seed.Y)] = label;
    while (!open.empty()) {
        const Point at = open.back();
        open.pop_back();
        ++area.Pixels;
        area.From = {std::min(area.From.X, at.X), std::min(area.From.Y, at.Y)};
        area.To = {std::max(area.To.X, at.X), std::max(area.To.Y, at.Y)};
        for (const Point step : {Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}}) {
            const Point next{at.X + step.X, at.Y + step.Y};
            if (next.X < grid.From.X || next.Y < grid.From.Y ||
                next.X >= grid.From.X + grid.Width || next.Y >= grid.From.Y + grid.Height)
                continue;
            const std::size_t cell = grid.At(next.X, next.Y);
            if (grid.Labels[cell] != -1 || grid.Attributes[cell] != area.Attribute) continue;
            // Labelled when pushed, not when popped; otherwise a cell reached from two neighbours
            // would be counted twice in Pixels.
            grid.Labels[cell] = label;
            open.push_back(next);
        }
    }
    return area;
}

// The middle of the bounding box may lie outside the area, as in a ring, hence the search by
// across-plus-down distance. Ties keep the earlier pixel in row order: a one-pixel frame from (0,
// 0) to (4, 4) has its middle at (2, 2) and gives (2, 0).
Point PixelNearestMiddle(const Grid& grid, const ColourArea& area, int label) {
    const Point middle{(area.From.X + area.To.X) / 2, (area.From.Y + area.To.Y) / 2};
    Point best = area.First;
    int bestDistance = -1;
    for (int y = area.From.Y; y <= area.To.Y; ++y)
        for (int x = area.From.X; x <= area.To.X; ++x) {
            if (grid.Labels[grid.At(x, y)] != label) continue;
            const int distance = std::abs(x - middle.X) + std::abs(y - middle.Y);
            if (bestDistance >= 0 && distance >= bestDistance) continue;
            best = {x, y};
            bestDistance = distance;
        }
    return best;
}

} // namespace

std::vector<ColourArea> FindColourAreas(const Display& screen, Point from, Point to,
                                        int fewestPixels) {
    Grid grid = ReadGrid(screen, from, to);
    std::vector<ColourArea> areas;
    int label = 0;
    for (int y = from.Y; y <= to.Y; ++y)
        for (int x = from.X; x <= to.X; ++x) {
            if (grid.Labels[grid.At(x, y)] != -1) continue;
            ColourArea area = LabelArea(grid, {x, y}, label);
            if (area.Pixels >= fewestPixels) {
                area.Inside = PixelNearestMiddle(grid, area, label);
                areas.push_back(area);
            }
            // Advances for areas too small to report as well, since their cells keep their labels
            // and a reused number would mix them with the next area.
            ++label;
        }
    return areas;
}

} // namespace garmentia
