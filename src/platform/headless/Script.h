#pragma once
// Scripted play for the headless backend: one event a line, on a virtual time line that
// only `wait` and `press` move on. See README.md for the format.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/KeyNames.h"
#include "platform/SwitchPlay.h"

namespace garmentia {

enum class ScriptEventKind { Key, MouseMove, Buttons, Shot, LittleHands, Switch };

struct ScriptEvent {
    std::int64_t AtMicroseconds = 0;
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
        std::int64_t AtMicroseconds;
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

struct Script {
    ScriptEvents Events; // in time order
    // When input stops; the game may run on idle for a while after it.
    std::int64_t EndMicroseconds = 0;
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

// Far above a recording of a long day's play (a few MiB an hour of constant pointing), and
// small enough that a script never holds much memory.
inline constexpr std::size_t LargestScriptBytes = std::size_t{64} << 20;

// Throws ScriptError at the first bad line.
Script ParseScript(std::string_view text);
// Reads the script at `path` as the file layer reads the game's files: a regular file of at
// most LargestScriptBytes, else a ScriptError that says why.
Script ReadScriptFile(const std::string& path);

} // namespace garmentia
