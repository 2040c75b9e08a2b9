#include "closet/DoorSound.h"

#include <cmath>

#include "common/ErrorTrap.h"
#include "library/MusicToneSteps.h"

namespace garmentia {
namespace {

// A tone within 50 Hz either side of `centreHz`, on whole hertz; the random number is
// drawn just before the tone sounds.
void PlayRattleTone(ClosetState& state, ScreenServices& services, double centreHz) {
    const double frequencyHz = std::floor(100.0 * services.Random() - 50.0) + centreHz;
    Guard(state, services.Sound(frequencyHz, 0.1));
}

void PlayRattle(ClosetState& state, ScreenServices& services) {
    PlayRattleTone(state, services, 200.0);
    PlayRattleTone(state, services, 400.0);
    Guard(state, services.Sound(PauseHz, 0.1));
    PlayRattleTone(state, services, 200.0);
    Guard(state, services.Sound(PauseHz, 0.1));
    PlayRattleTone(state, services, 600.0);
    Guard(state, services.Sound(PauseHz, services.Random() + 0.5));
}

} // namespace

void DoorSound(ClosetState& state, ScreenServices& services, float level, int rattles) {
    if (level <= 0.0f) return;
    for (int rattle = 0; rattle < rattles; ++rattle)
        PlayRattle(state, services);
}

} // namespace garmentia
