/*
 * Turns a sound level and a count or pitch into runs of tone steps for PlayToneSteps. The level is
 * only a gate: it never changes a tone's frequency or length. Fixed effects use constant tables,
 * while the pitch tone works out its frequencies at each call.
 */
#include "library/MusicEffects.h"

#include <array>
#include <cstdlib>

#include "library/MusicToneSteps.h"

namespace garmentia {
namespace {

constexpr int HighestPitch = 55;

void RepeatSteps(LibraryState& state, ScreenServices& services, float level, float count,
                 std::span<const ToneStep> steps) {
    if (level <= 0.0f || count <= 0.0f) return;
    // Counting starts at 1, so a count of 0.5 passes the check above and still plays nothing.
    for (float i = 1.0f; i <= count; i += 1.0f)
        PlayToneSteps(state, services, steps);
}

} // namespace

void AlertSound(LibraryState& state, ScreenServices& services, float level) {
    static constexpr std::array<ToneStep, 10> Alert{{
        {2700.0, 0.1},
        {PauseHz, 0.3},
        {2000.0, 1.2},
        {PauseHz, 0.7},
        {2500.0, 1.2},
        {PauseHz, 0.7},
        {2000.0, 1.2},
        {PauseHz, 0.7},
        {2500.0, 1.2},
        {PauseHz, 0.7},
    }};
    if (level > 0.0f) PlayToneSteps(state, services, Alert);
}

void PitchTone(LibraryState& state, ScreenServices& services, float level, int& pitch) {
    // When silent, the caller's number stays as it was, neither capped nor made positive.
    if (level <= 0.0f) return;
    // Capped before the sign is dropped, so that no number overflows on the way.
    pitch = (pitch > HighestPitch || pitch < -HighestPitch) ? HighestPitch : std::abs(pitch);
    // Pitch 10 gives 60 Hz and then 537 Hz; the cap of 55 gives 105 Hz and then 2787 Hz.
    const std::array<ToneStep, 2> steps{{
        {static_cast<double>(pitch + 50), 0.3},
        {static_cast<double>(pitch * 50 + 37), 1.5},
    }};
    PlayToneSteps(state, services, steps);
}

void BeepTimes(LibraryState& state, ScreenServices& services, float level, float count) {
    static constexpr std::array<ToneStep, 2> Beep{{{2000.0, 0.8}, {PauseHz, 1.4}}};
    RepeatSteps(state, services, level, count, Beep);
}

void ClickTimes(LibraryState& state, ScreenServices& services, float level, float count) {
    static constexpr std::array<ToneStep, 2> Click{{{2100.0, 0.3}, {PauseHz, 1.0}}};
    RepeatSteps(state, services, level, count, Click);
}

} // namespace garmentia
