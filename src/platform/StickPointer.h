#pragma once
// The left stick as a pointing device: the further it is pushed the faster the pointer
// goes, and the longer it is held the faster still, so a child aims slowly at one hanger
// and crosses the closet quickly. Whole screen pixels come out; the fractions are kept.
#include "platform/Display.h"

namespace garmentia {

class StickPointer {
  public:
    // Near the middle a stick rests, never quite at 0.
    static constexpr double DeadZone = 0.25;
    // Pixels a second at full push: at first, and once held RampSeconds.
    static constexpr double StartSpeed = 60.0, TopSpeed = 600.0, RampSeconds = 1.5;

    // The stick at (x, y), each -1 to 1 (right and down positive), at `nowSeconds`: the
    // pixels the pointer moves since the last call.
    Point Move(double x, double y, double nowSeconds);

  private:
    bool held_ = false;
    double heldSince_ = 0.0, lastSeconds_ = 0.0;
    double restX_ = 0.0, restY_ = 0.0; // fractions of a pixel not yet moved
};

} // namespace garmentia
