#include "shell/MusicRefill.h"

#include "library/MusicTune.h"

namespace garmentia {

void MusicRefill(GameState& state, ScreenServices& services) {
    PlayRandomTune(state, services, state.SoundLevel, 8, state.MusicPrefix, MusicTempo);
    // Only the first phrase carries "MB"; later ones play on in the same background mode.
    state.MusicPrefix.clear();
    if (state.SoundLevel < 1.0f) services.MusicEventOff();
}

} // namespace garmentia
