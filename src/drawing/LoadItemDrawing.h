#pragma once
#include <string>

#include "shell/GameState.h"

namespace garmentia {

class ScreenServices;

// Loads record `item` of the kind's item drawing file into slot `item` of the store (every
// slot is cleared first). On the kind's first load in a run it also merges the kind's
// import files into the store and rewrites the item drawing file with headerLine on top.
// status is 0 when the slot's drawing has more than one pair. Read errors, and a rewrite
// that could not be saved, leave "< Error finding or reading CODE.DWG! >" in MessageText.
void LoadItemDrawing(GameState& state, ScreenServices& services, int& kind, int& item,
                     std::string& headerLine, int& status);

} // namespace garmentia
