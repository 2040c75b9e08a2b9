#pragma once
// Keys by name, as the headless scripts write them and the window backend translates the
// desktop's keys, so that both send the same codes for a key, plain and with Ctrl.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace garmentia {

class Keyboard;

// The key a name stands for ("a", "Enter", "Ctrl+Up", ...; letter case is ignored in
// names): one character or NUL + scan code; nothing for an unknown name.
std::optional<std::string> KeyFromName(std::string_view name);

// A name that KeyFromName turns back into `key` (recordings are written with it);
// nothing for a key no name stands for.
std::optional<std::string> NameOfKey(std::string_view key);

// The names of the keys other than single characters ("Enter", "Up", ...), without "Ctrl+".
std::vector<std::string_view> KeyTableNames();

// A key going down, or the same key held down and repeating at the desktop's rate.
enum class KeyStroke { Press, Repeat };

// Queues the key a name stands for, in its Ctrl form when `ctrl`, and gives its code (one
// character or NUL + scan code); nothing for a name (or Ctrl form) the table does not have.
// The picture and sound keys act on a press only: held down, the picture key would keep ten
// pictures a second, the sound key flicker.
// Every backend's keys come through here.
std::optional<std::string> PushNamedKey(std::string_view name, bool ctrl, KeyStroke stroke,
                                        Keyboard& keys);

} // namespace garmentia
