// Ellipse outlines and arcs. The outline is built row by row from the centre outwards and
// every row reaches over to the next one, so the ring is closed without gaps and a fill
// from inside stops at it.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/Display.h"

namespace garmentia {
namespace {

constexpr double TwoPi = 2.0 * std::numbers::pi;
constexpr double DefaultAspect = 4.0 / 3.0 * 350.0 / 640.0;
constexpr double MaxSemiAxis = 65535.0;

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

// The angle of an outline point as the ellipse's parameter, 0 to 2 pi, counter-clockwise
// as seen on the screen (y grows downward).
double AngleOf(int offsetX, int offsetY, int radiusX, int radiusY) {
    const double scaledUp = -static_cast<double>(offsetY) * std::max(radiusX, 1);
    const double scaledRight = static_cast<double>(offsetX) * std::max(radiusY, 1);
    const double angle = std::atan2(scaledUp, scaledRight);
    return angle < 0.0 ? angle + TwoPi : angle;
}

// The sign only asks for a radius line; angles past a full turn wrap, a full turn stays one.
double NormalisedAngle(double angle) {
    const double size = std::abs(angle);
    return size > TwoPi ? std::fmod(size, TwoPi) : size;
}

struct ArcRange {
    bool Whole = true;
    double Start = 0.0, End = 0.0;
    bool Contains(double angle) const {
        return Start <= End ? angle >= Start && angle <= End : angle >= Start || angle <= End;
    }
};

} // namespace

void Display::Ellipse(Point centre, double radius, int attribute, double startAngle,
                      double endAngle, double aspect, bool fullCircle) {
    if (!std::isfinite(radius) || !std::isfinite(startAngle) || !std::isfinite(endAngle)) return;
    if (!(aspect > 0.0) || !std::isfinite(aspect)) aspect = DefaultAspect;
    const double horizontal = aspect > 1.0 ? radius / aspect : radius;
    const double vertical = aspect > 1.0 ? radius : radius * aspect;
    // Far beyond the screen either way; the bound keeps the row table small.
    const auto semiAxis = [](double length) {
        return static_cast<int>(std::lround(std::min(std::abs(length), MaxSemiAxis)));
    };
    const int radiusX = semiAxis(horizontal);
    const int radiusY = semiAxis(vertical);
    const int colour = DrawingAttribute(attribute);
    ArcRange arc{fullCircle, NormalisedAngle(startAngle), NormalisedAngle(endAngle)};

    const auto plotQuadrants = [&](int offsetX, int offsetY) {
        for (const int signX : {1, -1})
            for (const int signY : {1, -1}) {
                const int x = signX * offsetX, y = signY * offsetY;
                if (arc.Whole || arc.Contains(AngleOf(x, y, radiusX, radiusY)))
                    Plot(centre.X + x, centre.Y + y, colour);
            }
    };
    if (radiusY == 0) {
        for (int x = 0; x <= radiusX; ++x)
            plotQuadrants(x, 0);
    } else {
        const std::vector<int> widths = HalfWidths(radiusX, radiusY);
        for (int row = 0; row <= radiusY; ++row) {
            const int width = widths[static_cast<std::size_t>(row)];
            const int reach =
                row == 0 ? width : std::max(width, widths[static_cast<std::size_t>(row - 1)] - 1);
            for (int x = width; x <= reach; ++x)
                plotQuadrants(x, row);
        }
    }
    // A negative angle joins that end of the arc to the centre.
    for (const double angle : {startAngle, endAngle})
        if (!fullCircle && angle < 0.0) {
            const double a = NormalisedAngle(angle);
            const Point end{centre.X + static_cast<int>(std::lround(radiusX * std::cos(a))),
                            centre.Y - static_cast<int>(std::lround(radiusY * std::sin(a)))};
            DrawLine(centre, end, colour, 0xFFFF);
        }
    MarkChanged();
}

} // namespace garmentia
