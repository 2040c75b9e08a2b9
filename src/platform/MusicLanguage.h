#pragma once
// The game's music language: MB MF (background, foreground), MN ML MS (articulation
// 7/8, full, 3/4), T n (tempo 32-255 quarter notes per minute), L n (1/n of a whole note,
// 1-64), N n (note 0-84; 0 a rest, 37 middle C, 46 the A of 440 Hz). Blanks may stand
// between commands; letters may be of either case.
#include <string_view>
#include <vector>

#include "platform/ToneRecord.h"

namespace garmentia {

// What a string leaves behind for the next one.
struct MusicSettings {
    bool Background = false;
    int Tempo = 120;
    int NoteLength = 4;
    double Articulation = 7.0 / 8.0;
};

// Equal temperament around A = 440 Hz at note 46.
double NoteFrequencyHz(int noteNumber);

// Reads the whole string before anything changes: on success settings take the string's
// changes and steps receives one record per note (start times 0), on failure both are left
// as they were and IllegalFunctionCall comes back.
int ParseMusic(std::string_view commands, MusicSettings& settings, std::vector<ToneRecord>& steps);

} // namespace garmentia
