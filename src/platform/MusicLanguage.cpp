/*
 * Turns a music string into tone records. ParseMusic loops over the commands; ReadCommand takes
 * one at a time through a CommandReader, which holds the position in the text. Mode, tempo and
 * length commands change the settings, and each N command makes a record from the settings as they
 * stand at that point, so a change affects only the notes after it.
 */
#include "platform/MusicLanguage.h"

#include <cmath>
#include <cstddef>

#include "platform/Errors.h"

namespace garmentia {
namespace {

class CommandReader {
  public:
    explicit CommandReader(std::string_view text) : text_(text) {}

    // Moves past the blanks as well as testing for the end. Nothing else skips them, so a blank
    // inside a command, as in "T 120" or "M B", makes it fail.
    bool AtEndAfterBlanks() {
        while (pos_ < text_.size() && text_[pos_] == ' ')
            ++pos_;
        return pos_ == text_.size();
    }

    // The next character raised to upper case, or NUL at the end.
    char NextLetter() {
        if (pos_ == text_.size()) return '\0';
        const char c = text_[pos_++];
        return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }

    // Digits directly after the letter; false when there are none or the value is out of
    // [low, high] (however many digits follow).
    bool ReadNumber(int low, int high, int& value) {
        const std::size_t first = pos_;
        long long number = 0;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            // Stops adding digits once the value is above `high`, so a long row cannot overflow:
            // with a limit of 255, "99999" stays at 999. The remaining digits are still consumed.
            if (number <= high) number = number * 10 + (text_[pos_] - '0');
            ++pos_;
        }
        if (pos_ == first || number < low || number > high) return false;
        value = static_cast<int>(number);
        return true;
    }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

bool ReadModeCommand(CommandReader& reader, MusicSettings& settings) {
    switch (reader.NextLetter()) {
    case 'B':
        settings.Background = true;
        return true;
    case 'F':
        settings.Background = false;
        return true;
    case 'N':
        settings.Articulation = 7.0 / 8.0;
        return true;
    case 'L':
        settings.Articulation = 1.0;
        return true;
    case 'S':
        settings.Articulation = 3.0 / 4.0;
        return true;
    default:
        return false;
    }
}

// At tempo 120 and length 4 a note lasts 240 / (120 * 4) = 0.5 seconds, of which 0.4375 sound at
// articulation 7/8.
ToneRecord MakeNote(int noteNumber, const MusicSettings& settings) {
    ToneRecord note;
    note.FromMusic = true;
    note.NoteNumber = noteNumber;
    note.Background = settings.Background;
    // A whole note is four quarter notes of 60 / tempo seconds each.
    note.LengthSeconds = 240.0 / (static_cast<double>(settings.Tempo) * settings.NoteLength);
    // A rest takes up its time but keeps the record's default frequency and sounding time.
    if (noteNumber != 0) {
        note.FrequencyHz = NoteFrequencyHz(noteNumber);
        note.SoundingSeconds = note.LengthSeconds * settings.Articulation;
    }
    return note;
}

bool ReadCommand(CommandReader& reader, MusicSettings& settings, std::vector<ToneRecord>& steps) {
    int noteNumber = 0;
    switch (reader.NextLetter()) {
    case 'M':
        return ReadModeCommand(reader, settings);
    case 'T':
        return reader.ReadNumber(32, 255, settings.Tempo);
    case 'L':
        return reader.ReadNumber(1, 64, settings.NoteLength);
    case 'N':
        if (!reader.ReadNumber(0, 84, noteNumber)) return false;
        steps.push_back(MakeNote(noteNumber, settings));
        return true;
    default:
        return false;
    }
}

} // namespace

double NoteFrequencyHz(int noteNumber) {
    // Twelve notes make an octave, so note 58 gives 880 Hz.
    return 440.0 * std::exp2(static_cast<double>(noteNumber - 46) / 12.0);
}

int ParseMusic(std::string_view commands, MusicSettings& settings, std::vector<ToneRecord>& steps) {
    // Work goes into copies, so "T200X" fails at the X without leaving the tempo at 200 for the
    // next string.
    MusicSettings working = settings;
    std::vector<ToneRecord> parsed;
    CommandReader reader(commands);
    while (!reader.AtEndAfterBlanks())
        if (!ReadCommand(reader, working, parsed)) return IllegalFunctionCall;
    settings = working;
    steps.insert(steps.end(), parsed.begin(), parsed.end());
    return NoError;
}

} // namespace garmentia
