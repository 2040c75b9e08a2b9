#pragma once
// The events the page queues for the game, in the numbers both sides use. They are written
// only here: the page has none of its own, but learns them, by these names, from the game
// as each game is announced (TellPageEventNumbers), before the page queues an event for it.
// (A header made into a page module at build time would do as well; handing them over keeps
// the build free of a generator and the page's files the same for every build.)
#include <array>
#include <string_view>

#include "platform/ControllerTable.h"
#include "platform/web/WebKeys.h"

namespace garmentia {

enum PageEvent {
    NoEvent = 0,
    KeyDown = 1,
    PointerMove = 2,
    ButtonDown = 3,
    ButtonUp = 4,
    KeyUp = 5,
    LittleHandsSwitch = 6, // the page's box; its first number is 1 for on
    SwitchPlayChoice = 7,  // the "Switch" box: switches (0-2), scan interval in ms
    PadButtonChange = 8,   // a controller's button: its place in PadActions, 1 down
    PadStickMove = 9       // the left stick: x and y in thousandths, -1000 to 1000
};

// Fields of a key or pointer event, in the order of its numbers. The page's controls and
// controllers send their own numbers, first to last, as PageEvent says.
enum PageEventField { Modifiers = 0, X, Y, BoxWidth, BoxHeight, Button, Repeat, FieldCount };

struct PageNumber {
    std::string_view Group; // "kind", "field" or "modifier"
    std::string_view Name;
    int Value;
};

inline constexpr std::array<PageNumber, 24> PageNumbers{{
    {"kind", "KeyDown", KeyDown},
    {"kind", "PointerMove", PointerMove},
    {"kind", "ButtonDown", ButtonDown},
    {"kind", "ButtonUp", ButtonUp},
    {"kind", "KeyUp", KeyUp},
    {"kind", "LittleHandsSwitch", LittleHandsSwitch},
    {"kind", "SwitchPlayChoice", SwitchPlayChoice},
    {"kind", "PadButtonChange", PadButtonChange},
    {"kind", "PadStickMove", PadStickMove},
    {"field", "Modifiers", Modifiers},
    {"field", "X", X},
    {"field", "Y", Y},
    {"field", "BoxWidth", BoxWidth},
    {"field", "BoxHeight", BoxHeight},
    {"field", "Button", Button},
    {"field", "Repeat", Repeat},
    {"field", "Count", FieldCount},
    {"modifier", "LeftShift", PageModifier::LeftShift},
    {"modifier", "RightShift", PageModifier::RightShift},
    {"modifier", "Ctrl", PageModifier::Ctrl},
    {"modifier", "Alt", PageModifier::Alt},
    {"modifier", "ScrollLock", PageModifier::ScrollLock},
    {"modifier", "NumLock", PageModifier::NumLock},
    {"modifier", "CapsLock", PageModifier::CapsLock},
}};

// Hands the page PageNumbers, and the controller table's buttons by label ("padPlace": the
// place in PadActions that PadButtonChange sends).
void TellPageEventNumbers();

} // namespace garmentia
