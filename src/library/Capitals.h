#pragma once
// Upper case as the game compares and builds names: plain ASCII letters only.
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace garmentia {

inline std::string InCapitals(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return result;
}

} // namespace garmentia
