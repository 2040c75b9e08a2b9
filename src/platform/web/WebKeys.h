#pragma once
// The page's keys into the PC key buffer, through the one key table the scripts and the
// window use. The page sends the browser's key value ("Enter", "ArrowUp", "a", " "), which
// already holds the layout's, Shift's and Num Lock's choice, and its modifier bits.
#include <string_view>

#include "platform/KeyNames.h"
#include "platform/Keyboard.h"

namespace garmentia {

// The modifier bits the page sends with every event.
namespace PageModifier {
inline constexpr int LeftShift = 1, RightShift = 2, Ctrl = 4, Alt = 8, ScrollLock = 16,
                     NumLock = 32, CapsLock = 64;
}

// Queues the key a page key-down stands for; false when it means nothing here (Shift
// alone, a character the PC keyboard has no code for, Ctrl with a key without a Ctrl form).
bool PushPageKey(std::string_view pageKey, int pageModifiers, KeyStroke stroke, Keyboard& keys);

// BIOS-style shift flags from the page's modifier bits and the Insert state (bit 7).
int ShiftFlagsOfPage(int pageModifiers, bool insertOn);

} // namespace garmentia
