#pragma once
// The sound key (F8), which like the picture key is no key for the game: it switches the
// game's sound off, or on again, wherever the game looks for input, and the window's title
// says which for a while. A switch to on clicks once, so that it is heard too.
#include "library/LibraryState.h"
#include "platform/ScreenServices.h"

namespace garmentia {

inline constexpr const char* SoundOnNotice = "Sound on";
inline constexpr const char* SoundOffNotice = "Sound off";

// For the loops that wait for input: when the sound key was pressed since the last call,
// turns SoundLevel from on to off or back, and returns true.
bool SwitchSoundIfAsked(LibraryState& state, ScreenServices& services);

} // namespace garmentia
