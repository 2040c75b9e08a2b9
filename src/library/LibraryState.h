#pragma once
// The library's part of the game state: the key last read, the background music's tempo and
// prefix, and what the helpers keep between calls.
#include <cstdint>
#include <string>

#include "input/InputState.h"

namespace garmentia {

struct LibraryMemory {
    bool TuneStarted = false;
    int PreviousNote = 0;
    std::int64_t PaceWaitLastReading = 0; // ten-thousandths of a second
    std::int64_t ShowClockLastSecond = -1;
    int SwitchTargetId = -1; // switch play: the thing acted on last (-1 none yet)
};

// The background music's tempo (quarter notes a minute), and the music command that puts a
// phrase in the background, where it plays on while the game runs.
inline constexpr int MusicTempo = 250;
inline const std::string BackgroundMusicPrefix = "MB";

struct LibraryState : InputState {
    // Emptied once a phrase carried it: later phrases play on in the same mode.
    std::string MusicPrefix = BackgroundMusicPrefix;
    int KeyCode = 0;
    int KeyLetter = 0;
    LibraryMemory Library;
};

} // namespace garmentia
