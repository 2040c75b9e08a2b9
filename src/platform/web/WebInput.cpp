/*
 * Drains the page's event queue into the services at each pump. An event's numbers and key text
 * are copied into buffers of the caller, then its kind decides whether they reach the key buffer,
 * the mouse or the controller. Insert's state, the held buttons and the stick's last position
 * outlast a pump, since the page reports them only as events.
 */
#include "platform/web/WebInput.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/PictureLayout.h"
#include "platform/web/PageEvents.h"
#include "platform/web/WebKeys.h"

namespace garmentia {

namespace {

// Counts the closing zero, so a key value keeps at most 31 bytes; stringToUTF8 cuts off the rest.
constexpr int KeyTextSize = 32;

// The page's next queued event: its kind, its numbers, and for keys the key value.
EM_JS(int, TakePageEvent, (int* numbers, char* keyText, int keyTextSize), {
    const event = Module.garmentia.takeEvent();
    if (!event) return 0;
    for (let i = 0; i < event.numbers.length; ++i)
        HEAP32[(numbers >> 2) + i] = event.numbers[i];
    stringToUTF8(event.key || "", keyText, keyTextSize);
    return event.kind;
});

// The browser counts left, middle, right as 0, 1, 2, while the mouse's bits are left 1, right 2,
// middle 4, so 1 and 2 change places. Another button gives no bit.
int ButtonBit(int pageButton) {
    switch (pageButton) {
    case 0:
        return 1;
    case 2:
        return 2;
    case 1:
        return 4;
    default:
        return 0;
    }
}

} // namespace

void WebInput::TakeControllerEvent(int kind, const int* numbers, ScreenServices& services,
                                   double nowSeconds) {
    if (kind == SwitchPlayChoice) {
        services.Switch.Switches = std::clamp(numbers[0], 0, 2);
        const double seconds = numbers[1] / 1000.0;
        // An interval that is not allowed leaves the former one in force, while the number of
        // switches still changes.
        if (ScanSecondsAllowed(seconds)) services.Switch.ScanSeconds = seconds;
    } else if (kind == PadButtonChange && numbers[0] >= 0 &&
               numbers[0] < static_cast<int>(PadActions.size())) {
        pad_.Change(PadActions[static_cast<std::size_t>(numbers[0])].Button, numbers[1] != 0,
                    buttons_, services, nowSeconds);
    } else if (kind == PadStickMove) {
        stickX_ = numbers[0] / 1000.0;
        stickY_ = numbers[1] / 1000.0;
    }
}

bool WebInput::Pump(ScreenServices& services, double nowSeconds) {
    MouseHardware& mouse = services.Mouse;
    buttons_.BeginPump(mouse);
    std::array<int, FieldCount> numbers{};
    char keyText[KeyTextSize];
    bool any = false;
    // Kind 0, NoEvent, means the queue is empty and ends the loop.
    while (const int kind = TakePageEvent(numbers.data(), keyText, KeyTextSize)) {
        if (kind == LittleHandsSwitch) {
            services.LittleHands = numbers[0] != 0;
            continue;
        }
        any = true;
        // Switched before the flags are built, so they already show the new state for this very
        // key.
        if (kind == KeyDown && std::string_view(keyText) == "Insert") insertOn_ = !insertOn_;
        services.Keys.ShiftFlags = ShiftFlagsOfPage(numbers[Modifiers], insertOn_);
        if (kind == KeyDown) {
            const KeyStroke stroke = numbers[Repeat] != 0 ? KeyStroke::Repeat : KeyStroke::Press;
            PushPageKey(keyText, numbers[Modifiers], stroke, services.Keys);
        }
        // A button event without a box (a touch's release) changes the buttons alone.
        const PictureRect box{0, 0, numbers[BoxWidth], numbers[BoxHeight]};
        if ((kind == PointerMove || kind == ButtonDown || kind == ButtonUp) && !box.Empty()) {
            // The position is set before the button changes, so a click counts where it was made.
            const Point at = ScreenPointAt(box, numbers[X], numbers[Y]);
            mouse.X = at.X;
            mouse.Y = at.Y;
        }
        if (kind == ButtonDown || kind == ButtonUp)
            buttons_.Change(ButtonBit(numbers[Button]), kind == ButtonDown, mouse);
        TakeControllerEvent(kind, numbers.data(), services, nowSeconds);
    }
    bool stickPushed = false;
    // Called even when no event came, as a stick held still must go on moving the mouse.
    pad_.Follow(stickX_, stickY_, services, nowSeconds, stickPushed);
    return any || stickPushed;
}

} // namespace garmentia
