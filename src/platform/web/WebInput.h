#pragma once
// The page's keyboard and mouse events into the key buffer and the mouse hardware. The page
// queues the events; the game takes them at its polls, in order.
#include "platform/ButtonLatch.h"
#include "platform/PadInput.h"
#include "platform/ScreenServices.h"

namespace garmentia {

class WebInput {
  public:
    // Delivers every queued event; true when there was any (or a controller's stick is
    // pushed, which moves the mouse at every pump).
    bool Pump(ScreenServices& services, double nowSeconds);

  private:
    // The page's game controllers (its Gamepad API) and its "Switch" box.
    void TakeControllerEvent(int kind, const int* numbers, ScreenServices& services,
                             double nowSeconds);

    bool insertOn_ = false;
    ButtonLatch buttons_;
    PadInput pad_;
    double stickX_ = 0.0, stickY_ = 0.0;
};

} // namespace garmentia
