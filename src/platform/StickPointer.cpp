#include "platform/StickPointer.h"

#include <algorithm>
#include <cmath>

namespace garmentia {
namespace {

// The push beyond the dead zone, 0 to 1, keeping its sign.
double Push(double axis) {
    const double beyond =
        (std::abs(axis) - StickPointer::DeadZone) / (1.0 - StickPointer::DeadZone);
    return beyond <= 0.0 ? 0.0 : std::copysign(std::min(beyond, 1.0), axis);
}

int TakeWholePixels(double& rest) {
    const double whole = std::trunc(rest);
    rest -= whole;
    return static_cast<int>(whole);
}

} // namespace

Point StickPointer::Move(double x, double y, double nowSeconds) {
    const double pushX = Push(x), pushY = Push(y);
    if (pushX == 0.0 && pushY == 0.0) {
        held_ = false;
        restX_ = restY_ = 0.0;
        return {0, 0};
    }
    if (!held_) {
        held_ = true;
        heldSince_ = lastSeconds_ = nowSeconds;
        return {0, 0};
    }
    const double ramp = std::min((nowSeconds - heldSince_) / RampSeconds, 1.0);
    const double speed = StartSpeed + (TopSpeed - StartSpeed) * ramp;
    // A long gap (the window was out of sight) moves no further than a tenth of a second.
    const double seconds = std::clamp(nowSeconds - lastSeconds_, 0.0, 0.1);
    lastSeconds_ = nowSeconds;
    restX_ += pushX * speed * seconds;
    restY_ += pushY * speed * seconds;
    return {TakeWholePixels(restX_), TakeWholePixels(restY_)};
}

} // namespace garmentia
