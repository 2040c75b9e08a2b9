/*
 * Looks up a kind's file code and builds drawing file names from such codes.
 */
#include "drawing/ClothingKinds.h"

namespace garmentia {

std::string_view KindFileCode(int kind) {
    if (kind < 1 || kind > static_cast<int>(ClothingKinds.size())) return {};
    return ClothingKinds[static_cast<std::size_t>(kind - 1)].FileCode;
}

std::string ItemDrawingFileName(std::string_view fileCode) {
    return std::string(fileCode) + ".DWG";
}

std::string ImportFileName(std::string_view fileCode, int digit) {
    std::string name = "_______A.DWG";
    // Swapping out only as many characters as the code supplies keeps index 6 in place: "HATS"
    // with 12 gives "HATS__2A.DWG".
    name.replace(0, std::min(fileCode.size(), std::size_t{6}), fileCode.substr(0, 6));
    name[6] = static_cast<char>('0' + digit % 10);
    return name;
}

} // namespace garmentia
