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

namespace garmentia {

enum class ScriptEventKind { Key, MouseMove, Buttons, Shot };

struct ScriptEvent {
    std::int64_t AtMicroseconds = 0;
    ScriptEventKind Kind = ScriptEventKind::Key;
    std::string Key;      // Key: one character, or NUL + scan code
    int X = 0, Y = 0;     // MouseMove
    int ButtonMask = 0;   // Buttons: 1 left, 2 right, 4 middle
    std::string ShotName; // Shot: a plain NAME.png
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
    static ScriptEvent Shot(std::string name) {
        ScriptEvent event;
        event.Kind = ScriptEventKind::Shot;
        event.ShotName = std::move(name);
        return event;
    }
};

struct Script {
    std::vector<ScriptEvent> Events; // in time order
    // When input stops; the game may run on idle for a while after it.
    std::int64_t EndMicroseconds = 0;
};

// A bad line, reported as "script line 7: unknown event 'jump'".
class ScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::int64_t ButtonReleaseMicroseconds = 50'000;

// Throws ScriptError at the first bad line.
Script ParseScript(std::string_view text);
Script ReadScriptFile(const std::string& path);

} // namespace garmentia
