#pragma once
// A child's whole play in switch play, for the tests and the benchmark: a figure down, the
// jackets open, the second jacket on and off, one paint in the artist mode, the figure
// away, and leaving; as scripts for one switch and for two.
#include <string>
#include <vector>

namespace garmentia {

// One act: the highlight moved on `Steps` times first; then the command runs.
struct SwitchMove {
    int Steps;
    double CommandSeconds;
};

const std::vector<SwitchMove>& SwitchPlayMoves();

// Space steps, Enter acts, each act followed by its command's seconds.
std::string TwoSwitchScript();

// One switch (Space), the highlight moving every `scanSeconds`: each press comes
// `pressInto` seconds into the interval of the wanted target, counted from the press
// before, which meets it while each command takes less than `pressInto`.
std::string OneSwitchScript(double scanSeconds, double pressInto);

// When the one-switch script's first press comes (the sound question), in seconds.
inline constexpr double SwitchPlayFirstPressSeconds = 9.5;

} // namespace garmentia
