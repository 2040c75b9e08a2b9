#pragma once
// One step of the sound timeline: what the log records and what the synthesizer plays.

namespace garmentia {

// Tones at or above this frequency are silent pauses (32000 Hz is the usual one).
inline constexpr double SilentFromHz = 20000.0;

struct ToneRecord {
    double StartSeconds = 0.0;    // monotonic backend time
    double FrequencyHz = 0.0;     // 0 for a rest; 32000 and above are silent pauses
    double LengthSeconds = 0.0;   // the time the step occupies
    double SoundingSeconds = 0.0; // the part of it that sounds (articulation)
    bool FromMusic = false;       // a note of a music string, not a plain tone
    int NoteNumber = 0;           // music notes: 0 rest, 37 middle C
    bool Background = false;

    double EndSeconds() const { return StartSeconds + LengthSeconds; }
    bool Audible() const { return FrequencyHz > 0.0 && FrequencyHz < SilentFromHz; }
};

} // namespace garmentia
