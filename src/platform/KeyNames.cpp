/*
 * Translates between key names and the codes the key buffer holds, in both directions, from one
 * table of named keys plus a rule for single characters. KeyFromName splits off a Ctrl prefix and
 * then asks either the character rule or the table; NameOfKey searches the same table by code
 * before it falls back to characters. PushNamedKey builds on KeyFromName and hands the code to the
 * Keyboard, so a name without a code queues nothing.
 */
#include "platform/KeyNames.h"

#include <algorithm>
#include <array>

#include "platform/Capitals.h"
#include "platform/Keyboard.h"

namespace garmentia {
namespace {

struct NamedKey {
    std::string_view Name;
    std::string Plain;
    std::string WithCtrl; // empty: the key has no Ctrl form
};

// Built from two separate characters, since a literal starting with NUL would be read as an empty
// C string.
std::string TwoByte(int scanCode) {
    return std::string{'\0', static_cast<char>(scanCode)};
}

// The order matters to NameOfKey, which takes the first match: F12 and PrtSc share one code, so it
// is named F12.
const std::array<NamedKey, 16>& NamedKeys() {
    static const std::array<NamedKey, 16> keys{{
        {"Enter", "\r", "\n"},
        {"Esc", {EscKey}, {EscKey}},
        {"Tab", "\t", TwoByte(148)},
        {"Backspace", "\b", "\x7f"},
        {"Space", " ", ""},
        {"Up", TwoByte(ScanCode::Up), TwoByte(ScanCode::CtrlUp)},
        {"Down", TwoByte(ScanCode::Down), TwoByte(ScanCode::CtrlDown)},
        {"Left", TwoByte(ScanCode::Left), TwoByte(ScanCode::CtrlLeft)},
        {"Right", TwoByte(ScanCode::Right), TwoByte(ScanCode::CtrlRight)},
        {"Home", TwoByte(ScanCode::Home), TwoByte(ScanCode::CtrlHome)},
        {"End", TwoByte(ScanCode::End), TwoByte(ScanCode::CtrlEnd)},
        {"PgUp", TwoByte(ScanCode::PgUp), TwoByte(ScanCode::CtrlPgUp)},
        {"PgDn", TwoByte(ScanCode::PgDn), TwoByte(ScanCode::CtrlPgDn)},
        {"F12", TwoByte(ScanCode::PictureKey), TwoByte(ScanCode::PictureKey)},
        {"PrtSc", TwoByte(ScanCode::PictureKey), TwoByte(ScanCode::PictureKey)},
        {"F8", TwoByte(ScanCode::SoundKey), TwoByte(ScanCode::SoundKey)},
    }};
    return keys;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // Not std::ranges::equal: the web build's standard library has no range algorithms.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return CapitalOf(x) == CapitalOf(y); });
}

std::optional<std::string> CharacterKey(char character, bool ctrl) {
    const auto code = static_cast<unsigned char>(character);
    if (code <= ' ' || code > '~') return std::nullopt;
    if (!ctrl) return std::string(1, character);
    // Ctrl with a letter types the control character of the same number (Ctrl+A is 1).
    const char capital = CapitalOf(character);
    if (capital < 'A' || capital > 'Z') return std::nullopt;
    return std::string(1, static_cast<char>(capital - '@'));
}

} // namespace

std::optional<std::string> KeyFromName(std::string_view name) {
    constexpr std::string_view CtrlPrefix = "Ctrl+";
    // Something must follow the prefix: "Ctrl+" alone keeps its text, matches no table entry and
    // gives nothing.
    const bool ctrl =
        name.size() > CtrlPrefix.size() && SameIgnoringCase(name.substr(0, 5), CtrlPrefix);
    if (ctrl) name.remove_prefix(CtrlPrefix.size());
    // A single character keeps its case, and a blank is refused here: it has to be spelled Space.
    if (name.size() == 1) return CharacterKey(name[0], ctrl);
    for (const NamedKey& key : NamedKeys()) {
        if (!SameIgnoringCase(key.Name, name)) continue;
        const std::string& text = ctrl ? key.WithCtrl : key.Plain;
        if (text.empty()) return std::nullopt;
        return text;
    }
    return std::nullopt;
}

// Plain forms are searched before Ctrl forms, and both before the letters, so a code with two
// readings gets the table's name: byte 13 is Enter rather than Ctrl+m, byte 10 is Ctrl+Enter
// rather than Ctrl+j.
std::optional<std::string> NameOfKey(std::string_view key) {
    for (const NamedKey& named : NamedKeys())
        if (key == named.Plain) return std::string(named.Name);
    for (const NamedKey& named : NamedKeys())
        if (!named.WithCtrl.empty() && key == named.WithCtrl)
            return "Ctrl+" + std::string(named.Name);
    if (key.size() != 1) return std::nullopt;
    const auto code = static_cast<unsigned char>(key[0]);
    if (code > ' ' && code <= '~') return std::string(key);
    if (code >= 1 && code <= 26) return "Ctrl+" + std::string(1, static_cast<char>('a' + code - 1));
    return std::nullopt;
}

// The views point at string literals in the static table, so they stay valid after the vector is
// gone.
std::vector<std::string_view> KeyTableNames() {
    std::vector<std::string_view> names;
    for (const NamedKey& key : NamedKeys())
        names.push_back(key.Name);
    return names;
}

std::optional<std::string> PushNamedKey(std::string_view name, bool ctrl, KeyStroke stroke,
                                        Keyboard& keys) {
    const std::optional<std::string> code =
        KeyFromName(ctrl ? "Ctrl+" + std::string(name) : std::string(name));
    if (!code) return std::nullopt;
    // Compared by code rather than by name, which catches F12, PrtSc, F8 and their Ctrl forms
    // alike.
    const bool switchKey =
        *code == TwoByte(ScanCode::PictureKey) || *code == TwoByte(ScanCode::SoundKey);
    if (stroke == KeyStroke::Repeat && switchKey) return std::nullopt;
    keys.PushCode(*code);
    return code;
}

} // namespace garmentia
