#pragma once
// What a game controller's buttons do: one table for the window and the page. The buttons
// are named as SDL's controller database and the browser's standard gamepad lay them out
// (A the lower of the four on the right). A and B are the mouse's left and right buttons;
// the others are keys, sent through the same key table as the keyboard's, so recordings,
// little hands and switch play see nothing new. The left stick moves the pointer
// (StickPointer.h).
#include <array>
#include <string>
#include <string_view>

namespace garmentia {

enum class PadButton {
    A,
    B,
    X,
    Y,
    Back,
    Start,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
};

struct PadAction {
    PadButton Button;
    std::string_view Label;   // as --help and the manual name the button
    int MouseBit;             // 1 left, 2 right; 0 for a key
    std::string_view KeyName; // a name of KeyFromName when MouseBit is 0
    std::string_view Help;
};

inline constexpr std::array<PadAction, 12> PadActions{{
    {PadButton::A, "A", 1, "", "the left button"},
    {PadButton::B, "B", 2, "", "the right button"},
    {PadButton::X, "X", 0, "w", "W: draw the closet again; in the artist mode, Whoops"},
    {PadButton::Y, "Y", 0, "a", "A: be an artist"},
    {PadButton::Back, "Back", 0, "f", "F: finished painting"},
    {PadButton::Start, "Start", 0, "Esc", "Esc: leave the game (little hands asks first)"},
    {PadButton::LeftShoulder, "LB", 0, "o", "O: open the door under the pointer"},
    {PadButton::RightShoulder, "RB", 0, "c", "C: close the door under the pointer"},
    {PadButton::DpadUp, "Up", 0, "Up", "the movement keys"},
    {PadButton::DpadDown, "Down", 0, "Down", ""},
    {PadButton::DpadLeft, "Left", 0, "Left", ""},
    {PadButton::DpadRight, "Right", 0, "Right", ""},
}};

// The action of `button`.
const PadAction& PadActionOf(PadButton button);

// The table for --help, one line a button (the d-pad on one), each starting with `indent`.
std::string ControllerHelp(std::string_view indent);

} // namespace garmentia
