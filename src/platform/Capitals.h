#pragma once
// Upper case as the game compares and builds names: plain ASCII letters only, whatever the
// locale, so a key, an option word and a file name fold alike everywhere.
#include <string>
#include <string_view>

namespace garmentia {

constexpr char CapitalOf(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

inline std::string InCapitals(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = CapitalOf(c);
    return result;
}

} // namespace garmentia
