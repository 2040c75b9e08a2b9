#include "platform/InputRecorder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "platform/KeyNames.h"

namespace garmentia {
namespace {

constexpr std::int64_t MicrosecondsPerSecond = 1'000'000;

// Whole microseconds, written out exactly (a double printed could round differently).
std::string ClockLine(std::int64_t microseconds) {
    char text[48];
    std::snprintf(text, sizeof text, "clock %lld.%06lld",
                  static_cast<long long>(microseconds / MicrosecondsPerSecond),
                  static_cast<long long>(microseconds % MicrosecondsPerSecond));
    return text;
}

std::string CalendarLine(const CalendarStart& start) {
    char text[64];
    std::snprintf(text, sizeof text, "calendar %04d-%02u-%02u %d",
                  static_cast<int>(start.Date.year()), static_cast<unsigned>(start.Date.month()),
                  static_cast<unsigned>(start.Date.day()), start.SecondOfDay);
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
    // The lines below are placed by the game's looks, not by time.
    file_ << "looks counted\n";
    file_.flush();
    return true;
}

void InputRecorder::NoteLook(const VirtualClock& clock) {
    if (!Recording()) return;
    WatchClock(clock);
    NoteClockIfRead();
    ++looks_;
    musicChecks_ = 0;
    readingsAtLook_ = clock.ReadingCount();
}

void InputRecorder::NoteClockStep(const VirtualClock& clock) {
    if (!Recording()) return;
    WatchClock(clock);
    seenReadings_ = clock.ReadingCount();
    WriteClock(clock.ReadingCount() - readingsAtLook_);
}

void InputRecorder::WatchClock(const VirtualClock& clock) {
    if (clock_ != nullptr) return;
    clock_ = &clock;
    seenReadings_ = clock.ReadingCount();
    WriteLine(CalendarLine(clock.Start()));
}

// Readings since the last look all saw the time the clock stood at from its first reading.
void InputRecorder::NoteClockIfRead() {
    if (clock_ == nullptr || clock_->ReadingCount() == seenReadings_) return;
    const std::uint64_t first =
        seenReadings_ > readingsAtLook_ ? seenReadings_ - readingsAtLook_ : 0;
    seenReadings_ = clock_->ReadingCount();
    WriteClock(first);
}

void InputRecorder::WriteClock(std::uint64_t reading) {
    const std::int64_t now = clock_->ElapsedMicroseconds();
    if (now == writtenClockMicroseconds_) return;
    const std::int64_t step = now - writtenClockMicroseconds_;
    writtenClockMicroseconds_ = now;
    // Mostly the game reads the clock first at looks where nothing else came: one short line
    // then says both, the look and how far the clock went on.
    if (reading == 0 && looks_ > writtenLooks_) {
        file_ << "look " << (looks_ - writtenLooks_) << " +" << step << '\n';
        file_.flush();
        writtenLooks_ = looks_;
    } else if (reading == 0) {
        WriteLine(ClockLine(now));
    } else {
        WriteLine("read " + std::to_string(reading) + " +" + std::to_string(step));
    }
}

void InputRecorder::NoteKey(std::string_view key) {
    if (!Recording()) return;
    const std::optional<std::string> name = NameOfKey(key);
    // Every key a backend can deliver has a name; anything else is kept as a comment.
    WriteLine(name ? "key " + *name : "# a key without a name was typed here");
}

void InputRecorder::NoteMouseMove(int x, int y) {
    if (!Recording()) return;
    WriteLine("mouse " + std::to_string(x) + " " + std::to_string(y));
}

void InputRecorder::NoteButtons(int buttonMask) {
    if (!Recording()) return;
    for (const int bit : {1, 2, 4}) {
        const bool down = (buttonMask & bit) != 0;
        if (down == ((buttonMask_ & bit) != 0)) continue;
        WriteLine(std::string(down ? "down " : "up ") + ButtonName(bit));
    }
    buttonMask_ = buttonMask;
}

void InputRecorder::NoteSeed(double seed) {
    if (!Recording()) return;
    // Seventeen significant digits read back as exactly this number.
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", seed);
    WriteLine(std::string("seed ") + text);
}

void InputRecorder::NoteLittleHands(bool on) {
    if (!Recording()) return;
    WriteLine(on ? "little-hands on" : "little-hands off");
}

void InputRecorder::NoteSwitch(const SwitchPlay& choice) {
    if (!Recording()) return;
    WriteLine(SwitchPlayLine(choice));
}

void InputRecorder::NoteMusicCheck(bool runs) {
    if (!Recording()) return;
    ++musicChecks_;
    if (runs) WriteLine("music " + std::to_string(musicChecks_));
}

bool InputRecorder::Finish() {
    if (!Recording()) return true;
    // What the game read after its last look still shaped how it ended.
    NoteClockIfRead();
    WriteLine("end");
    // A failed write or flush leaves the stream failed from then on; closing adds its own.
    file_.close();
    return !file_.fail();
}

// A line goes where the game is: after the looks counted since the last one.
void InputRecorder::WriteLine(const std::string& line) {
    if (looks_ > writtenLooks_) {
        file_ << "look " << (looks_ - writtenLooks_) << '\n';
        writtenLooks_ = looks_;
    }
    file_ << line << '\n';
    file_.flush();
}

} // namespace garmentia
