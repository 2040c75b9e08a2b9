/*
 * Turns controller events into mouse and key input: Change handles a button's press or release at
 * once, and Follow, called repeatedly, adds what depends on time, the held key's repeats and the
 * stick's movement. They share the held key and its next repeat time.
 */
#include "platform/PadInput.h"

#include <algorithm>
#include <cmath>

#include "platform/KeyNames.h"

namespace garmentia {

PadEffects PadInput::Change(PadButton button, bool down, ButtonLatch& buttons,
                            ScreenServices& services, double nowSeconds) {
    const PadAction& action = PadActionOf(button);
    PadEffects effects;
    if (action.MouseBit != 0) {
        buttons.Change(action.MouseBit, down, services.Mouse);
        effects.ButtonsChanged = true;
        return effects;
    }
    if (!down) {
        // Only the key pressed last is held, so letting go of an earlier one does not stop its
        // repeat.
        if (heldKey_ == button) heldKey_.reset();
        return effects;
    }
    effects.Keys =
        PushNamedKey(action.KeyName, false, KeyStroke::Press, services.Keys).value_or("");
    heldKey_ = button;
    nextRepeat_ = nowSeconds + RepeatDelaySeconds;
    return effects;
}

PadEffects PadInput::Follow(double stickX, double stickY, ScreenServices& services,
                            double nowSeconds, bool& pushed) {
    PadEffects effects;
    // Only the movement keys repeat: a held Start or Y would ask again and again.
    if (heldKey_ && *heldKey_ >= PadButton::DpadUp && nowSeconds >= nextRepeat_) {
        effects.Keys =
            PushNamedKey(PadActionOf(*heldKey_).KeyName, false, KeyStroke::Repeat, services.Keys)
                .value_or("");
        // Counted from now, so a late call sends one repeat and no burst to catch up. A press at
        // 10.0 repeats from 10.4.
        nextRepeat_ = nowSeconds + RepeatSeconds;
    }
    pushed = std::hypot(stickX, stickY) > StickPointer::DeadZone;
    const Point step = stick_.Move(stickX, stickY, nowSeconds);
    MouseHardware& mouse = services.Mouse;
    if ((step.X == 0 && step.Y == 0) || !mouse.Installed) return effects;
    const Point at{std::clamp(mouse.X + step.X, 0, Display::LastX),
                   std::clamp(mouse.Y + step.Y, 0, Display::LastY)};
    // Compared after clamping and before storing: pushing against the screen's edge reports no
    // move.
    effects.MouseMoved = at != Point{mouse.X, mouse.Y};
    mouse.X = at.X;
    mouse.Y = at.Y;
    return effects;
}

} // namespace garmentia
