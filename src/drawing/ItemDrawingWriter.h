#pragma once
// The text of a rewritten item drawing file: the header line, then all ten slots.
#include <string>

#include "shell/GameState.h"

namespace garmentia {

std::string FormatItemDrawingFile(const GameState& state, const std::string& headerLine);

} // namespace garmentia
