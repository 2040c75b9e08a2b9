#include "platform/InputRecorder.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>

#include "platform/KeyNames.h"

namespace garmentia {
namespace {

constexpr std::int64_t MicrosecondsPerSecond = 1'000'000;
// The longest wait a script line may hold.
constexpr std::int64_t LongestWaitMicroseconds = 86'400 * MicrosecondsPerSecond;

// Whole microseconds, written out exactly (a double printed could round differently).
std::string WaitLine(std::int64_t microseconds) {
    char text[48];
    std::snprintf(text, sizeof text, "wait %lld.%06lld",
                  static_cast<long long>(microseconds / MicrosecondsPerSecond),
                  static_cast<long long>(microseconds % MicrosecondsPerSecond));
    return text;
}

const char* ButtonName(int bit) {
    return bit == 1 ? "left" : bit == 2 ? "right" : "middle";
}

} // namespace

bool InputRecorder::Open(const std::string& path, const std::string& heading,
                         std::string& failure) {
    file_.open(path, std::ios::binary | std::ios::trunc);
    if (!file_) {
        failure = "cannot write the recording " + path + " (" + std::strerror(errno) + ")";
        return false;
    }
    file_ << "# Garmentia input, recorded " << heading << "\n";
    file_ << "# Replay: garmentia --headless --script FILE (with the same words and --seed)\n";
    // Every music event of the run is noted below: the replay runs those and no others.
    file_ << "music recorded\n";
    file_.flush();
    return true;
}

void InputRecorder::NoteKey(double seconds, std::string_view key) {
    if (!Recording()) return;
    const std::optional<std::string> name = NameOfKey(key);
    // Every key a backend can deliver has a name; anything else is kept as a comment.
    WriteLine(seconds, name ? "key " + *name : "# a key without a name was typed here");
}

void InputRecorder::NoteMouseMove(double seconds, int x, int y) {
    if (!Recording()) return;
    WriteLine(seconds, "mouse " + std::to_string(x) + " " + std::to_string(y));
}

void InputRecorder::NoteButtons(double seconds, int buttonMask) {
    if (!Recording()) return;
    for (const int bit : {1, 2, 4}) {
        const bool down = (buttonMask & bit) != 0;
        if (down == ((buttonMask_ & bit) != 0)) continue;
        WriteLine(seconds, std::string(down ? "down " : "up ") + ButtonName(bit));
    }
    buttonMask_ = buttonMask;
}

void InputRecorder::NoteSeed(double seconds, double seed) {
    if (!Recording()) return;
    // Seventeen significant digits read back as exactly this number.
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", seed);
    WriteLine(seconds, std::string("seed ") + text);
}

void InputRecorder::NoteLittleHands(double seconds, bool on) {
    if (!Recording()) return;
    WriteLine(seconds, on ? "little-hands on" : "little-hands off");
}

void InputRecorder::NoteSwitch(double seconds, const SwitchPlay& choice) {
    if (!Recording()) return;
    WriteLine(seconds, SwitchPlayLine(choice));
}

void InputRecorder::NoteMusicEvent(double seconds, std::uint64_t draws) {
    if (!Recording()) return;
    WriteLine(seconds, "music " + std::to_string(draws));
}

bool InputRecorder::Finish(double seconds) {
    if (!Recording()) return true;
    WriteWaitUntil(seconds);
    file_ << "end\n";
    // A failed write or flush leaves the stream failed from then on; closing adds its own.
    file_.close();
    return !file_.fail();
}

void InputRecorder::WriteLine(double seconds, const std::string& line) {
    WriteWaitUntil(seconds);
    file_ << line << '\n';
    file_.flush();
}

void InputRecorder::WriteWaitUntil(double seconds) {
    const std::int64_t now = std::llround(seconds * MicrosecondsPerSecond);
    while (now > writtenMicroseconds_) {
        const std::int64_t step = std::min(now - writtenMicroseconds_, LongestWaitMicroseconds);
        file_ << WaitLine(step) << '\n';
        writtenMicroseconds_ += step;
    }
}

} // namespace garmentia
