#include "platform/EllipseOutline.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace garmentia {
namespace {

constexpr double DefaultAspect = 4.0 / 3.0 * 350.0 / 640.0;
constexpr double MaxSemiAxis = 65535.0; // far beyond the screen; keeps the row table small

// Half-widths of the outline per row above the centre, rows 0..radiusY.
std::vector<int> HalfWidths(int radiusX, int radiusY) {
    std::vector<int> widths(static_cast<std::size_t>(radiusY) + 1);
    for (int row = 0; row <= radiusY; ++row) {
        const double ratio = static_cast<double>(row) / radiusY;
        widths[static_cast<std::size_t>(row)] =
            static_cast<int>(std::lround(radiusX * std::sqrt(std::max(0.0, 1.0 - ratio * ratio))));
    }
    return widths;
}

int SemiAxis(double length) {
    return static_cast<int>(std::lround(std::min(std::abs(length), MaxSemiAxis)));
}

} // namespace

EllipseAxes EllipseSemiAxes(double radius, double aspect) {
    if (std::isnan(aspect)) aspect = DefaultAspect;
    aspect = std::abs(aspect);
    if (aspect > 1.0) return {SemiAxis(radius / aspect), SemiAxis(radius)};
    return {SemiAxis(radius), SemiAxis(radius * aspect)};
}

void TraceEllipseOutline(EllipseAxes axes, const std::function<void(int, int)>& plot) {
    const auto quadrants = [&](int offsetX, int offsetY) {
        for (const int signX : {1, -1})
            for (const int signY : {1, -1})
                plot(signX * offsetX, signY * offsetY);
    };
    if (axes.Y == 0) {
        for (int x = 0; x <= axes.X; ++x)
            quadrants(x, 0);
        return;
    }
    const std::vector<int> widths = HalfWidths(axes.X, axes.Y);
    for (int row = 0; row <= axes.Y; ++row) {
        const int width = widths[static_cast<std::size_t>(row)];
        const int reach =
            row == 0 ? width : std::max(width, widths[static_cast<std::size_t>(row - 1)] - 1);
        for (int x = width; x <= reach; ++x)
            quadrants(x, row);
    }
}

} // namespace garmentia
