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

struct LibraryState : InputState {
    int MusicTempo = 250;
    std::string MusicPrefix = "MB";
    int KeyCode = 0;
    int KeyLetter = 0;
    int KeyDigit = 0;
    LibraryMemory Library;
};

} // namespace garmentia
