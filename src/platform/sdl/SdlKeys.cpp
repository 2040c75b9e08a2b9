#include "platform/sdl/SdlKeys.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/KeyNames.h"

namespace garmentia {

namespace {

// Desktop keys by the names the key table knows (the one the scripts use too), so that
// both backends send the same codes for a key, plain and with Ctrl. The keypad's movement
// keys count only while Num Lock is off; with it on they type digits, which come as text.
struct KeyRow {
    SDL_Scancode Key;
    std::string_view Name;
    bool KeypadMovement = false;
};

constexpr std::array KeyTable{
    KeyRow{SDL_SCANCODE_RETURN, "Enter"},     KeyRow{SDL_SCANCODE_KP_ENTER, "Enter"},
    KeyRow{SDL_SCANCODE_ESCAPE, "Esc"},       KeyRow{SDL_SCANCODE_BACKSPACE, "Backspace"},
    KeyRow{SDL_SCANCODE_TAB, "Tab"},          KeyRow{SDL_SCANCODE_UP, "Up"},
    KeyRow{SDL_SCANCODE_DOWN, "Down"},        KeyRow{SDL_SCANCODE_LEFT, "Left"},
    KeyRow{SDL_SCANCODE_RIGHT, "Right"},      KeyRow{SDL_SCANCODE_HOME, "Home"},
    KeyRow{SDL_SCANCODE_END, "End"},          KeyRow{SDL_SCANCODE_PAGEUP, "PgUp"},
    KeyRow{SDL_SCANCODE_PAGEDOWN, "PgDn"},    KeyRow{SDL_SCANCODE_KP_8, "Up", true},
    KeyRow{SDL_SCANCODE_KP_2, "Down", true},  KeyRow{SDL_SCANCODE_KP_4, "Left", true},
    KeyRow{SDL_SCANCODE_KP_6, "Right", true}, KeyRow{SDL_SCANCODE_KP_7, "Home", true},
    KeyRow{SDL_SCANCODE_KP_1, "End", true},   KeyRow{SDL_SCANCODE_KP_9, "PgUp", true},
    KeyRow{SDL_SCANCODE_KP_3, "PgDn", true},  KeyRow{SDL_SCANCODE_PRINTSCREEN, "PrtSc"},
    KeyRow{SDL_SCANCODE_F12, "F12"},          KeyRow{SDL_SCANCODE_F8, "F8"},
};

// The name of a key-down, or "" when it types no key of its own.
std::string KeyNameOf(const SDL_Keysym& key) {
    const bool numLock = (key.mod & KMOD_NUM) != 0;
    for (const KeyRow& row : KeyTable) {
        if (row.Key == key.scancode && !(row.KeypadMovement && numLock))
            return std::string(row.Name);
    }
    // Ctrl with a letter types a control character, which the desktop sends no text for.
    const bool ctrl = (key.mod & KMOD_CTRL) != 0;
    if (ctrl && key.sym >= SDLK_a && key.sym <= SDLK_z)
        return std::string(1, static_cast<char>(key.sym));
    return "";
}

} // namespace

std::string PushKeyDown(const SDL_Keysym& key, bool repeat, Keyboard& keys) {
    const std::string name = KeyNameOf(key);
    if (name.empty()) return "";
    const KeyStroke stroke = repeat ? KeyStroke::Repeat : KeyStroke::Press;
    return PushNamedKey(name, (key.mod & KMOD_CTRL) != 0, stroke, keys).value_or("");
}

std::string PushTypedText(const char* utf8, Keyboard& keys) {
    std::string typed;
    for (const char* at = utf8; *at != '\0'; ++at) {
        const auto byte = static_cast<unsigned char>(*at);
        // Bytes above 127 belong to characters the PC keyboard has no code for here.
        if (byte < 32 || byte >= 127) continue;
        keys.PushCharacter(*at);
        typed += *at;
    }
    return typed;
}

int ShiftFlagsOf(SDL_Keymod modifiers, bool insertOn) {
    constexpr std::array<std::pair<int, int>, 7> Bits{{
        {KMOD_RSHIFT, 1 << 0},
        {KMOD_LSHIFT, 1 << 1},
        {KMOD_CTRL, 1 << 2},
        {KMOD_ALT, 1 << 3},
        {KMOD_SCROLL, 1 << 4},
        {KMOD_NUM, 1 << 5},
        {KMOD_CAPS, 1 << 6},
    }};
    int flags = insertOn ? 1 << 7 : 0;
    for (const auto& [modifier, bit] : Bits) {
        if ((modifiers & modifier) != 0) flags |= bit;
    }
    return flags;
}

} // namespace garmentia
