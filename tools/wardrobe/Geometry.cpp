/*
 * Builds and combines point lists that other drawing code strokes and fills. Curves and ellipses
 * are rounded to whole pixels, and Append, Closed and Symmetric then join pieces into outlines
 * without doubled joints.
 */
#include "Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace garmentia::wardrobe {

namespace {
int RoundToInt(double value) {
    return static_cast<int>(std::lround(value));
}
} // namespace

Path Curve(Pt from, Pt control, Pt to, int steps) {
    Path path;
    for (int step = 1; step <= steps; ++step) {
        // Starting at step 1 leaves out `from`; the last step has t = 1 and lands exactly on `to`.
        // Halfway, the weights are 0.25, 0.5 and 0.25.
        const double t = static_cast<double>(step) / steps;
        const double a = (1 - t) * (1 - t), b = 2 * (1 - t) * t, c = t * t;
        path.push_back({RoundToInt(a * from.X + b * control.X + c * to.X),
                        RoundToInt(a * from.Y + b * control.Y + c * to.Y)});
    }
    return path;
}

Path EllipsePath(Pt centre, int radiusX, int radiusY, int steps) {
    Path path;
    for (int step = 0; step < steps; ++step) {
        // Runs from the right over the top: with 32 steps, point 8 is the top and point 16 the
        // left. Dome relies on this order.
        const double angle = 2 * std::numbers::pi * step / steps;
        path.push_back({centre.X + RoundToInt(radiusX * std::cos(angle)),
                        centre.Y - RoundToInt(radiusY * std::sin(angle))});
    }
    return Closed(path);
}

Path BoxPath(Pt topLeft, Pt bottomRight) {
    return {topLeft, {bottomRight.X, topLeft.Y}, bottomRight, {topLeft.X, bottomRight.Y}, topLeft};
}

Path Mirror(const Path& path, int axisX) {
    Path mirrored;
    for (Pt point : path)
        mirrored.push_back({2 * axisX - point.X, point.Y});
    return mirrored;
}

Path MirrorReversed(const Path& half, int axisX) {
    Path mirrored = Mirror(half, axisX);
    std::reverse(mirrored.begin(), mirrored.end());
    return mirrored;
}

void Append(Path& path, const Path& tail) {
    for (Pt point : tail)
        if (path.empty() || !(path.back() == point)) path.push_back(point);
}

Path Closed(Path path) {
    if (!path.empty() && !(path.back() == path.front())) path.push_back(path.front());
    return path;
}

Path Symmetric(const Path& leftHalf, int axisX) {
    Path outline = leftHalf;
    // A half that ends on the axis meets its own mirror image there, and Append drops the double.
    Append(outline, MirrorReversed(leftHalf, axisX));
    return Closed(outline);
}

} // namespace garmentia::wardrobe
