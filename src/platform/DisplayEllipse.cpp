// Ellipse outlines and arcs.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Display.h"
#include "platform/EllipseOutline.h"

namespace garmentia {
namespace {

constexpr double TwoPi = 2.0 * std::numbers::pi;

// The angle of an outline point as the ellipse's parameter, 0 to 2 pi, counter-clockwise
// as seen on the screen (y grows downward).
double AngleOf(int offsetX, int offsetY, EllipseAxes axes) {
    const double scaledUp = -static_cast<double>(offsetY) * std::max(axes.X, 1);
    const double scaledRight = static_cast<double>(offsetX) * std::max(axes.Y, 1);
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
    // The point at angle 0 is also the point at 2 pi, where an arc may end.
    bool Contains(double angle) const { return Covers(angle) || (angle == 0.0 && Covers(TwoPi)); }
    bool Covers(double angle) const {
        return Start <= End ? angle >= Start && angle <= End : angle >= Start || angle <= End;
    }
};

} // namespace

void Display::Ellipse(Point centre, double radius, int attribute, double startAngle,
                      double endAngle, double aspect, bool fullCircle) {
    if (!std::isfinite(radius) || !std::isfinite(startAngle) || !std::isfinite(endAngle)) return;
    const EllipseAxes axes = EllipseSemiAxes(radius, aspect);
    const int colour = DrawingAttribute(attribute);
    const ArcRange arc{fullCircle, NormalisedAngle(startAngle), NormalisedAngle(endAngle)};
    TraceEllipseOutline(axes, [&](int x, int y) {
        if (arc.Whole || arc.Contains(AngleOf(x, y, axes)))
            Plot(centre.X + x, centre.Y + y, colour);
    });
    // A negative angle joins that end of the arc to the centre.
    for (const double angle : {startAngle, endAngle})
        if (!fullCircle && angle < 0.0) {
            const double a = NormalisedAngle(angle);
            const Point end{centre.X + static_cast<int>(std::lround(axes.X * std::cos(a))),
                            centre.Y - static_cast<int>(std::lround(axes.Y * std::sin(a)))};
            DrawLine(centre, end, colour, 0xFFFF);
        }
    MarkChanged();
}

} // namespace garmentia
