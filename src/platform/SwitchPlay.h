#pragma once
// Switch play: the game for a child who presses one or two big buttons. A highlight steps
// over what can be acted on; with one switch it moves on by itself every ScanSeconds and a
// press acts, with two one switch steps and the other acts. The choice, its script and
// recording line ("switch off", "switch one 1.5", "switch two") and its limits.
#include <optional>
#include <string>
#include <string_view>

namespace garmentia {

inline constexpr double FewestScanSeconds = 0.5, MostScanSeconds = 5.0;
inline constexpr double StartScanSeconds = 2.0;

struct SwitchPlay {
    int Switches = 0; // 0 off (the game as it is), 1 or 2
    double ScanSeconds = StartScanSeconds;
    friend bool operator==(const SwitchPlay&, const SwitchPlay&) = default;
};

// The words after "switch" in a script line; nothing when they are not one of the forms.
std::optional<SwitchPlay> ParseSwitchPlay(std::string_view words);
// The line a recording writes for the choice, "switch ..." without a line end.
std::string SwitchPlayLine(const SwitchPlay& choice);
// Whether a scan interval lies within the limits.
bool ScanSecondsAllowed(double seconds);
// A scan interval as the command line and scripts write it; nothing outside the limits.
std::optional<double> ParseScanSeconds(std::string_view text);

} // namespace garmentia
