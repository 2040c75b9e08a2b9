#include "library/MusicTune.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "common/ErrorTrap.h"

namespace garmentia {
namespace {

constexpr int LowestTempo = 32;
constexpr int HighestTempo = 255;
constexpr int WidestLeap = 5;
constexpr int LowestNote = 23;

// round(r * spread + base), drawn again while above `highest`; halves round to even.
int DrawUpTo(ScreenServices& services, double spread, double base, int highest) {
    int value = 0;
    do {
        value = static_cast<int>(std::nearbyint(services.Random() * spread + base));
    } while (value > highest);
    return value;
}

struct TunePlace {
    int Note = 0;
    int Length = 0;
};

// One note of the melody, kept within a leap of the previous one and above the bass range.
TunePlace DrawPlace(ScreenServices& services, int previous) {
    TunePlace place;
    place.Note = DrawUpTo(services, 20.0, 27.0, 45);
    place.Length = DrawUpTo(services, 18.0, 1.0, 16);
    const int step = DrawUpTo(services, 6.0, 1.0, 5);
    if (place.Note > previous + WidestLeap) place.Note = previous + step;
    if (place.Note < previous - WidestLeap) place.Note = previous - step;
    if (place.Note < LowestNote) place.Note = LowestNote + step;
    return place;
}

void AppendNotes(LibraryState& state, ScreenServices& services, int noteCount, std::string& music) {
    int& previous = state.Library.PreviousNote;
    for (int i = 1; i <= noteCount; ++i) {
        TunePlace place = DrawPlace(services, previous);
        // The last two places may not rise: a rising note is played and its place again,
        // so the tune ends on a whole note no higher than the one before it.
        if (i > noteCount - 2) {
            if (place.Note > previous) --i;
            if (i == noteCount) place.Length = 1;
        }
        previous = place.Note;
        // Appended piece by piece: GCC 12 misreports "literal" + temporary string as an
        // overlapping copy in optimised builds.
        if (i % 3 == 0) music.append("L32N").append(std::to_string(place.Note - 12));
        music.append("L").append(std::to_string(place.Length));
        music.append("N").append(std::to_string(place.Note));
    }
}

} // namespace

std::string PlayRandomTune(LibraryState& state, ScreenServices& services, float level,
                           int noteCount, std::string prefix, int tempo) {
    if (level == 0.0f) return "";
    if (!state.Library.TuneStarted) {
        state.Library.TuneStarted = true;
        if (noteCount == 0) noteCount = 12;
    }
    std::string music = std::move(prefix);
    music.append(" MN L32N0T").append(std::to_string(std::clamp(tempo, LowestTempo, HighestTempo)));
    AppendNotes(state, services, noteCount, music);
    Guard(state, services.Music(music));
    return music;
}

} // namespace garmentia
