/*
 * Builds each coordinate of a line as a function of the step number, exact on the longer axis and
 * rounded on the shorter, which StepsInBox then inverts to clip.
 */
#include "drawing/geometry/LineSteps.h"

#include <algorithm>
#include <cstdlib>

namespace garmentia {
namespace {

// start + way * floor((2 * minor * n + major) / (2 * major)).
FloorLinear MinorCoordinate(Wide start, int way, Wide minor, Wide major) {
    const FloorLinear moved{2 * minor, major, 2 * major};
    // Negating the floored count, not the slope alone, keeps ties rounding away from the start
    // both ways: minor 1, major 2 gives 1 at step 1, or -1 backwards.
    return (way > 0 ? moved : moved.Negated()).Plus(0, start);
}

} // namespace

LineSteps::LineSteps(Point from, Point to) {
    const Wide major = std::max(std::abs(Wide{to.X} - from.X), std::abs(Wide{to.Y} - from.Y));
    const int wayX = from.X < to.X ? 1 : -1, wayY = from.Y < to.Y ? 1 : -1;
    Steps = major;
    from_ = from;
    deltaX_ = std::abs(Wide{to.X} - from.X);
    deltaY_ = std::abs(Wide{to.Y} - from.Y);
    wayX_ = wayX;
    wayY_ = wayY;
    XMajor = std::abs(Wide{to.X} - from.X) >= std::abs(Wide{to.Y} - from.Y);
    // A single point must stop here, since a zero major would become a zero divisor.
    if (major == 0) {
        X = FloorLinear::Exact(0, from.X);
        Y = FloorLinear::Exact(0, from.Y);
        return;
    }
    if (XMajor) {
        X = FloorLinear::Exact(wayX, from.X);
        Y = MinorCoordinate(from.Y, wayY, std::abs(Wide{to.Y} - from.Y), major);
    } else {
        Y = FloorLinear::Exact(wayY, from.Y);
        X = MinorCoordinate(from.X, wayX, std::abs(Wide{to.X} - from.X), major);
    }
}

WideRange LineSteps::StepsInBox(Wide left, Wide top, Wide right, Wide bottom) const {
    // Narrowing never widens a range, so one left empty by X stays empty through Y.
    return NarrowToValues(Y, top, bottom, NarrowToValues(X, left, right, {0, Steps}));
}

} // namespace garmentia
