#pragma once
// A game controller's input into the game's devices, as every backend delivers it: a
// button of the controller table goes the way of its mouse button (through the backend's
// button latch) or its key (through the key table, a held d-pad button repeating as a held
// movement key does), and the left stick moves the mouse. What changed comes back, for the
// backend's recording.
#include <optional>
#include <string>

#include "platform/ButtonLatch.h"
#include "platform/ControllerTable.h"
#include "platform/ScreenServices.h"
#include "platform/StickPointer.h"

namespace garmentia {

struct PadEffects {
    std::string Keys; // queued keys, as PushNamedKey gives them
    bool ButtonsChanged = false;
    bool MouseMoved = false; // the mouse hardware's X and Y are the new place
};

class PadInput {
  public:
    static constexpr double RepeatDelaySeconds = 0.4, RepeatSeconds = 0.05;

    PadEffects Change(PadButton button, bool down, ButtonLatch& buttons, ScreenServices& services,
                      double nowSeconds);
    // Once a pump: the stick, each axis -1 to 1, and a held d-pad button's repeat. `pushed`
    // tells whether the stick is out of its rest, so the backend keeps pumping.
    PadEffects Follow(double stickX, double stickY, ScreenServices& services, double nowSeconds,
                      bool& pushed);

  private:
    StickPointer stick_;
    std::optional<PadButton> heldKey_;
    double nextRepeat_ = 0.0;
};

} // namespace garmentia
