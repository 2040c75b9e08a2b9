#pragma once
// Several drawings replayed as one picture (the room's redraw, a figure dressed anew after a
// garment came off) pause as one drawing may, five seconds in all: each drawing's own budget
// would let ten worn items made only of pauses hold one redraw for most of a minute, with no
// key read in between.
#include "drawing/DrawingState.h"

namespace garmentia {

class [[nodiscard]] OneRedrawOfPauses {
  public:
    // From here until it ends, every drawing replayed takes its pauses from one budget.
    explicit OneRedrawOfPauses(DrawingState& state)
        : state_(state), wasShared_(state.PausesShared) {
        if (!wasShared_) state.Drawing.PauseLeftTenths = DrawingPauseBudgetTenths;
        state.PausesShared = true;
    }
    // A redraw within another (the garments of the room's redraw) keeps the outer budget.
    ~OneRedrawOfPauses() { state_.PausesShared = wasShared_; }
    OneRedrawOfPauses(const OneRedrawOfPauses&) = delete;
    OneRedrawOfPauses& operator=(const OneRedrawOfPauses&) = delete;

  private:
    DrawingState& state_;
    bool wasShared_;
};

} // namespace garmentia
