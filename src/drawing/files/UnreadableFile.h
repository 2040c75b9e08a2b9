#pragma once
// What the game says of a data file it cannot open or read to its end.
#include <string>
#include <string_view>

namespace garmentia {

// "< NAME not found or corrupt! >"
inline std::string NotFoundOrCorruptMessage(std::string_view fileName) {
    std::string message = "< ";
    message += fileName;
    return message + " not found or corrupt! >";
}

} // namespace garmentia
