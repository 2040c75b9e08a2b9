#pragma once
// The page's keyboard and mouse events into the key buffer and the mouse hardware. The page
// queues the events; the game takes them at its polls, in order.
#include "platform/ButtonLatch.h"
#include "platform/ScreenServices.h"

namespace garmentia {

class WebInput {
  public:
    // Delivers every queued event; true when there was any.
    bool Pump(ScreenServices& services);

  private:
    bool insertOn_ = false;
    ButtonLatch buttons_;
};

} // namespace garmentia
