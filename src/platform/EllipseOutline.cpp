#include "platform/EllipseOutline.h"

#include <algorithm>
#include <cmath>

namespace garmentia {
namespace {

constexpr double DefaultAspect = 4.0 / 3.0 * 350.0 / 640.0;
constexpr double MaxSemiAxis = 65535.0; // far beyond the screen; keeps the row table small

// Rounded half away from zero, as lround does, without its library call: huge brushes ask for
// millions of rows a drawing. The width is never negative and the part after the point is
// told exactly.
int HalfWidth(EllipseAxes axes, int row) {
    const double width = EllipseHalfWidth(axes, row);
    const int whole = static_cast<int>(width);
    return whole + (width - whole >= 0.5 ? 1 : 0);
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

double EllipseHalfWidth(EllipseAxes axes, int row) {
    const double ratio = static_cast<double>(row) / axes.Y;
    return axes.X * std::sqrt(std::max(0.0, 1.0 - ratio * ratio));
}

OutlineRun EllipseRowRun(EllipseAxes axes, int row) {
    if (axes.Y == 0) return {0, axes.X};
    const int width = row == 0 ? axes.X : HalfWidth(axes, row);
    if (row == 0) return {width, width};
    const int above = row == 1 ? axes.X : HalfWidth(axes, row - 1);
    return {width, std::max(width, above - 1)};
}

void TraceEllipseOutline(EllipseAxes axes, const std::function<void(int, int)>& plot) {
    for (int row = 0; row <= axes.Y; ++row) {
        const OutlineRun run = EllipseRowRun(axes, row);
        for (int x = run.First; x <= run.Last; ++x)
            for (const int signX : {1, -1})
                for (const int signY : {1, -1})
                    plot(signX * x, signY * row);
    }
}

} // namespace garmentia
