#pragma once
// Mouse buttons from a backend's event queue into the mouse hardware. A press and its
// release that arrive in one pump are split: the release waits for the next pump, so the
// game's driver sees the button down at least once however short the click was.
#include "platform/MouseHardware.h"

namespace garmentia {

class ButtonLatch {
  public:
    // At the start of each pump: releases held over from the last one take effect.
    void BeginPump(MouseHardware& mouse) {
        mouse.ButtonMask &= ~releaseNextPump_;
        releaseNextPump_ = 0;
        pressedThisPump_ = 0;
    }

    // `bit`: 1 left, 2 right, 4 middle (0 for a button the game has no use for).
    void Change(int bit, bool down, MouseHardware& mouse) {
        if (down) {
            mouse.ButtonMask |= bit;
            pressedThisPump_ |= bit;
            releaseNextPump_ &= ~bit;
        } else if ((pressedThisPump_ & bit) != 0) {
            releaseNextPump_ |= bit;
        } else {
            mouse.ButtonMask &= ~bit;
        }
    }

    // The window lost the focus or went out of sight, so releases will not reach us: every
    // button comes up, those pressed in this very pump on the next one, as a quick click's.
    void ReleaseAll(MouseHardware& mouse) {
        releaseNextPump_ |= pressedThisPump_;
        mouse.ButtonMask &= pressedThisPump_;
    }

  private:
    int pressedThisPump_ = 0;
    int releaseNextPump_ = 0;
};

} // namespace garmentia
