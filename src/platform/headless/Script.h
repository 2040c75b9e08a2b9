#pragma once
// Scripted play for the headless backend: one event a line, on a virtual time line that
// only `wait` and `press` move on, or in a recording on the game's looks (`look`), where the
// game's clock is the recorded one. See README.md and platform/InputRecorder.h.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/KeyNames.h"
#include "platform/SwitchPlay.h"
#include "platform/VirtualClock.h"

namespace garmentia {

enum class ScriptEventKind { Key, MouseMove, Buttons, Shot, LittleHands, Switch };

struct ScriptEvent {
    // When it comes: microseconds on the script's time line, or on the game's looks the
    // look that delivers it (0: before the game's first look).
    std::int64_t At = 0;
    ScriptEventKind Kind = ScriptEventKind::Key;
    std::string Key;      // Key: one character, or NUL + scan code
    int X = 0, Y = 0;     // MouseMove
    int ButtonMask = 0;   // Buttons: 1 left, 2 right, 4 middle
    std::string ShotName; // Shot: a plain NAME.png
    bool On = false;      // LittleHands: the player's choice from here on
    SwitchPlay Switch;    // Switch: switch play from here on
    friend bool operator==(const ScriptEvent&, const ScriptEvent&) = default;

    static ScriptEvent KeyPress(std::string key) {
        ScriptEvent event;
        event.Key = std::move(key);
        return event;
    }
    static ScriptEvent MouseMove(int x, int y) {
        ScriptEvent event;
        event.Kind = ScriptEventKind::MouseMove;
        event.X = x;
        event.Y = y;
        return event;
    }
    static ScriptEvent Buttons(int buttonMask) {
        ScriptEvent event;
        event.Kind = ScriptEventKind::Buttons;
        event.ButtonMask = buttonMask;
        return event;
    }
    static ScriptEvent LittleHands(bool on) {
        ScriptEvent event;
        event.Kind = ScriptEventKind::LittleHands;
        event.On = on;
        return event;
    }
    static ScriptEvent SwitchChoice(SwitchPlay choice) {
        ScriptEvent event;
        event.Kind = ScriptEventKind::Switch;
        event.Switch = choice;
        return event;
    }
    static ScriptEvent Shot(std::string name) {
        ScriptEvent event;
        event.Kind = ScriptEventKind::Shot;
        event.ShotName = std::move(name);
        return event;
    }
};

// The events of a script in time order, held compactly: a record of a few words a line,
// and the text of keys, typed lines and shot names in one shared string. A typed line
// becomes its key events only when they are read, so megabytes of `type` lines take
// about their own size in memory, not a full event per character.
class ScriptEvents {
  public:
    std::size_t size() const { return static_cast<std::size_t>(count_); }
    bool empty() const { return count_ == 0; }
    // The event at `index` (< size()), found among the lines by halving.
    ScriptEvent operator[](std::size_t index) const;

    void AddKey(std::int64_t atMicroseconds, std::string_view key);
    // One key event for every character of `text`, all at the same time.
    void AddTyped(std::int64_t atMicroseconds, std::string_view text);
    void AddMouseMove(std::int64_t atMicroseconds, int x, int y);
    void AddButtons(std::int64_t atMicroseconds, int buttonMask);
    void AddShot(std::int64_t atMicroseconds, std::string_view name);
    void AddLittleHands(std::int64_t atMicroseconds, bool on);
    void AddSwitch(std::int64_t atMicroseconds, SwitchPlay choice);

  private:
    enum class LineKind : std::uint8_t {
        Key,
        Typed,
        MouseMove,
        Buttons,
        Shot,
        LittleHands,
        Switch
    };
    struct Line {
        std::int64_t At;
        std::uint64_t FirstEvent; // index of the line's first event among all events
        std::uint32_t First;      // Key, Typed, Shot: offset in text_; MouseMove: X; Buttons;
                                  // LittleHands: 1 on, 0 off; Switch: switches
        std::uint32_t Count;      // Key, Typed, Shot: characters; MouseMove: Y;
                                  // Switch: the scan interval in microseconds
        LineKind Kind;
    };
    void AddLine(std::int64_t atMicroseconds, LineKind kind, std::uint32_t first,
                 std::uint32_t count, std::uint64_t events);
    void AddText(std::int64_t atMicroseconds, LineKind kind, std::string_view text,
                 std::uint64_t events);

    std::vector<Line> lines_;
    std::string text_;
    std::uint64_t count_ = 0;
};

// A time the game's clock told from a look on, or from its `Read`-th reading since the look.
struct ClockStep {
    std::int64_t Look = 0;
    std::int64_t Microseconds = 0;
    std::uint64_t Read = 0;
    friend bool operator==(const ClockStep&, const ClockStep&) = default;
};

// The music event ran at the game's `Check`-th offer of it after look `Look`.
struct MusicCheck {
    std::int64_t Look = 0;
    std::uint64_t Check = 0;
    friend bool operator==(const MusicCheck&, const MusicCheck&) = default;
};

struct Script {
    ScriptEvents Events; // in time order
    // When input stops; the game may run on idle for a while after it. On the game's looks:
    // the last time the recorded clock told.
    std::int64_t EndMicroseconds = 0;
    // A recording on the game's looks (`looks counted`): its events come by look, and while
    // it lasts the game's clock tells what the recorded one told, its calendar included.
    bool OnLooks = false;
    std::int64_t EndLook = 0; // the look of the recording's last line
    std::optional<CalendarStart> Calendar;
    std::vector<ClockStep> ClockSteps;
    std::vector<MusicCheck> MusicChecks;
    // The seeds a recorded game took from the clock, replayed at its seedings in turn.
    std::vector<double> Seeds;
    // A recording notes its music events: each by the count of random numbers drawn before
    // it, and the replay runs those (and only those) at the same counts.
    bool MusicRecorded = false;
    std::vector<std::uint64_t> MusicDraws;
};

// A bad line, reported as "script line 7: unknown event 'jump'".
class ScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::int64_t ButtonReleaseMicroseconds = 50'000;

// Room for a recording of some hours of play (about 3 MiB an hour while the game waits for
// the player, up to some 25 MiB while it is busy throughout), and small enough that a
// script never holds much memory.
inline constexpr std::size_t LargestScriptBytes = std::size_t{64} << 20;

// Throws ScriptError at the first bad line.
Script ParseScript(std::string_view text);
// Reads the script at `path` as the file layer reads the game's files: a regular file of at
// most LargestScriptBytes, else a ScriptError that says why.
Script ReadScriptFile(const std::string& path);

} // namespace garmentia
