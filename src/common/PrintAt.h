#pragma once
// Text at a cell of the text overlay, the cell placed through the error trap.
#include <string_view>

#include "common/SharedState.h"
#include "platform/ScreenServices.h"

namespace garmentia {

// Prints in the current colours, with a line end or without one.
void PrintAt(SharedState& state, ScreenServices& services, TextCell cell, std::string_view text,
             bool lineEnd);

} // namespace garmentia
