#pragma once
// Keys by name, as the headless scripts write them and the window backend translates the
// desktop's keys, so that both send the same codes for a key, plain and with Ctrl.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace garmentia {

// The key a name stands for ("a", "Enter", "Ctrl+Up", ...; letter case is ignored in
// names): one character or NUL + scan code; nothing for an unknown name.
std::optional<std::string> KeyFromName(std::string_view name);

// A name that KeyFromName turns back into `key` (recordings are written with it);
// nothing for a key no name stands for.
std::optional<std::string> NameOfKey(std::string_view key);

// The names of the keys other than single characters ("Enter", "Up", ...), without "Ctrl+".
std::vector<std::string_view> KeyTableNames();

} // namespace garmentia
