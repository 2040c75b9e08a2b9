/*
 * Turns the switch-play choice into one line of text and back. SwitchPlayLine writes the whole
 * line, while ParseSwitchPlay takes only the words after "switch ", so that prefix must come off
 * before parsing. Scan seconds that are read must pass ScanSecondsAllowed; the writer checks
 * nothing.
 */
#include "platform/SwitchPlay.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace garmentia {

bool ScanSecondsAllowed(double seconds) {
    return std::isfinite(seconds) && seconds >= FewestScanSeconds && seconds <= MostScanSeconds;
}

std::optional<double> ParseScanSeconds(std::string_view text) {
    // strtod, not from_chars: the web build's standard library reads no floating point.
    const std::string copy(text);
    char* end = nullptr;
    const double seconds = std::strtod(copy.c_str(), &end);
    // The end check refuses trailing text: "1.5x" stops at the x and yields nothing. "6" is read
    // whole but lies above the 5.0 limit.
    if (copy.empty() || end != copy.c_str() + copy.size() || !ScanSecondsAllowed(seconds))
        return std::nullopt;
    return seconds;
}

std::optional<SwitchPlay> ParseSwitchPlay(std::string_view words) {
    if (words == "off") return SwitchPlay{};
    if (words == "two") return SwitchPlay{2, StartScanSeconds};
    constexpr std::string_view One = "one ";
    if (!words.starts_with(One)) return std::nullopt;
    const std::optional<double> seconds = ParseScanSeconds(words.substr(One.size()));
    if (!seconds) return std::nullopt;
    return SwitchPlay{1, *seconds};
}

std::string SwitchPlayLine(const SwitchPlay& choice) {
    if (choice.Switches == 0) return "switch off";
    if (choice.Switches == 2) return "switch two";
    // Seventeen significant digits read back as exactly this number.
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", choice.ScanSeconds);
    return std::string("switch one ") + text;
}

} // namespace garmentia
