#pragma once
// The pixels WalkLine visits, in closed form: step n (0 to Steps) of the walk from `from` to
// `to` is at (X.At(n), Y.At(n)). The walk moves one pixel along its major axis at every step,
// and along the other when the error term says so, which makes the minor coordinate
// floor((2 * minor * n + major) / (2 * major)) steps from its start. So a line of any length
// can be clipped, or asked which steps lie in a row or column, in a few operations.
#include <cstdlib>

#include "drawing/geometry/FloorLinear.h"
#include "platform/Display.h"

namespace garmentia {

struct LineSteps {
    LineSteps(Point from, Point to);

    Wide Steps = 0; // the last step; the line has Steps + 1 pixels
    FloorLinear X, Y;
    bool XMajor = true; // every step moves x (for a single point, true)

    Point At(Wide n) const { return {static_cast<int>(X.At(n)), static_cast<int>(Y.At(n))}; }
    // The steps whose pixel lies in the rectangle (empty when none): both coordinates move
    // one way only, so they are one stretch.
    WideRange StepsInBox(Wide left, Wide top, Wide right, Wide bottom) const;

    // Whether tauX * x + tauY * y changes at every step of the walk.
    bool EveryStepMoves(int tauX, int tauY) const {
        const auto moves = [&](Wide dx, Wide dy) { return tauX * dx + tauY * dy != 0; };
        const bool straight = XMajor ? deltaX_ > deltaY_ : deltaY_ > deltaX_;
        const bool diagonal = XMajor ? deltaY_ > 0 : deltaX_ > 0;
        return (!straight || (XMajor ? moves(wayX_, 0) : moves(0, wayY_))) &&
               (!diagonal || moves(wayX_, wayY_));
    }

    // Calls visit(pixel, step) for the steps first..last (within 0..Steps) in order, walking
    // on from the first as WalkLine does, with the error term it would have there.
    template <class Visit> void Walk(Wide first, Wide last, Visit visit) const {
        if (first > last) return;
        Point at = At(first);
        Wide error = deltaX_ - deltaY_ - std::abs(at.X - from_.X) * deltaY_ +
                     std::abs(at.Y - from_.Y) * deltaX_;
        for (Wide step = first;; ++step) {
            visit(at, step);
            if (step == last) return;
            const Wide doubled = 2 * error;
            if (doubled >= -deltaY_) {
                error -= deltaY_;
                at.X += wayX_;
            }
            if (doubled <= deltaX_) {
                error += deltaX_;
                at.Y += wayY_;
            }
        }
    }

  private:
    Point from_;
    Wide deltaX_ = 0, deltaY_ = 0; // sizes
    int wayX_ = 1, wayY_ = 1;
};

} // namespace garmentia
