#pragma once
// The closet data file GARMENT.DAT: the forty closet rows, the floor, wall and three fill
// patterns, the sixteen display colours and the title drawing (slot 0 of the drawing store).
//
// Contract: the caller has reset the drawing state. The whole read runs inside an ErrorTrap. A file
// that cannot be opened, or whose last item is not the end marker, leaves its message in
// MessageText and returns false: the game cannot go on and the caller ends it. Every other fault is
// absorbed as the game has always absorbed it: a failing read records its error in ErrorCode and
// leaves its variable as it was, a pattern value outside 0-255 adds no byte, pairs past the 2000th
// are read and dropped. Memory stays bounded by the file's own size.
#include <string>
#include <string_view>

#include "closet/ClosetState.h"
#include "drawing/files/UnreadableFile.h"
#include "platform/ScreenServices.h"

namespace garmentia {

inline constexpr std::string_view ClosetDataFileName = "GARMENT.DAT";
inline constexpr std::string_view ClosetDataEndMarker = "<*>";
inline const std::string ClosetDataMissingMessage = NotFoundOrCorruptMessage(ClosetDataFileName);
inline const std::string ClosetDataInvalidMessage =
    "< Invalid " + std::string(ClosetDataFileName) + " file! >";
inline constexpr int ClosetDataInvalidError = 100;
inline constexpr int ClosetRowCount = 40;

[[nodiscard]] bool ReadClosetData(ClosetState& state, ScreenServices& services);

} // namespace garmentia
