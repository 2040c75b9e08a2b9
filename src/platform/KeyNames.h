#pragma once
// Keys by name, as the headless scripts write them and the window backend translates the
// desktop's keys, so that both send the same codes for a key, plain and with Ctrl.
#include <optional>
#include <string>
#include <string_view>

namespace garmentia {

class Keyboard;

// The key a name stands for ("a", "Enter", "Ctrl+Up", ...; letter case is ignored in
// names): one character or NUL + scan code; nothing for an unknown name.
std::optional<std::string> KeyFromName(std::string_view name);

// Queues the key a name stands for, in its Ctrl form when `ctrl`; false for a name (or
// Ctrl form) the table does not have. Every backend's keys come through here.
bool PushNamedKey(std::string_view name, bool ctrl, Keyboard& keys);

} // namespace garmentia
