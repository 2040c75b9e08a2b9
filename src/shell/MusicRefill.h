#pragma once
// The music-low handler: keeps the background music going while the title and credits are up.
#include "platform/ScreenServices.h"
#include "shell/GameState.h"

namespace garmentia {

void MusicRefill(GameState& state, ScreenServices& services);

} // namespace garmentia
