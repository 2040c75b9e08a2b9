#include "platform/web/WebKeys.h"

#include <array>
#include <string>
#include <utility>

#include "platform/KeyNames.h"

namespace garmentia {

namespace {

// Browser key values of the keys without a character of their own, by table name.
constexpr std::array<std::pair<std::string_view, std::string_view>, 16> NamedPageKeys{{
    {"Enter", "Enter"},
    {"Escape", "Esc"},
    {"Backspace", "Backspace"},
    {"Tab", "Tab"},
    {" ", "Space"},
    {"ArrowUp", "Up"},
    {"ArrowDown", "Down"},
    {"ArrowLeft", "Left"},
    {"ArrowRight", "Right"},
    {"Home", "Home"},
    {"End", "End"},
    {"PageUp", "PgUp"},
    {"PageDown", "PgDn"},
    {"F12", "F12"},
    {"F8", "F8"},
    {"PrintScreen", "PrtSc"},
}};

// The table's name for a key value, or "" when it has none.
std::string_view KeyNameOf(std::string_view pageKey) {
    for (const auto& [page, name] : NamedPageKeys) {
        if (page == pageKey) return name;
    }
    // A printable character names itself; the table decides what Ctrl makes of it.
    const bool printable = pageKey.size() == 1 && pageKey[0] > ' ' && pageKey[0] <= '~';
    return printable ? pageKey : std::string_view{};
}

} // namespace

bool PushPageKey(std::string_view pageKey, int pageModifiers, KeyStroke stroke, Keyboard& keys) {
    const std::string_view name = KeyNameOf(pageKey);
    if (name.empty()) return false;
    return PushNamedKey(name, (pageModifiers & PageModifier::Ctrl) != 0, stroke, keys).has_value();
}

int ShiftFlagsOfPage(int pageModifiers, bool insertOn) {
    constexpr std::array<std::pair<int, int>, 7> Bits{{
        {PageModifier::RightShift, 1 << 0},
        {PageModifier::LeftShift, 1 << 1},
        {PageModifier::Ctrl, 1 << 2},
        {PageModifier::Alt, 1 << 3},
        {PageModifier::ScrollLock, 1 << 4},
        {PageModifier::NumLock, 1 << 5},
        {PageModifier::CapsLock, 1 << 6},
    }};
    int flags = insertOn ? 1 << 7 : 0;
    for (const auto& [modifier, bit] : Bits) {
        if ((pageModifiers & modifier) != 0) flags |= bit;
    }
    return flags;
}

} // namespace garmentia
