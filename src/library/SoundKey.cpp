/*
 * Turns a pending sound request into a flip of SoundLevel, then passes the new state on to the
 * services.
 */
#include "library/SoundKey.h"

#include "library/MusicEffects.h"

namespace garmentia {

bool SwitchSoundIfAsked(LibraryState& state, ScreenServices& services) {
    if (!services.Keys.TakeSoundRequest()) return false;
    // Any level but exactly zero counts as on, so it goes to off.
    const bool on = state.SoundLevel == 0.0f;
    state.SoundLevel = on ? SoundOnLevel : 0.0f;
    services.ShowNotice(on ? SoundOnNotice : SoundOffNotice);
    services.NoteSoundChoice(on);
    if (on) ClickTimes(state, services, state.SoundLevel, 1.0f);
    return true;
}

} // namespace garmentia
