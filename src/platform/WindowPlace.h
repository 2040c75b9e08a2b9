#pragma once
// Where the window was and how large, kept between starts in the desktop's config folder
// ($XDG_CONFIG_HOME/garmentia/window, else ~/.config/garmentia/window). It is the window's
// memory, not the game's: the game itself still remembers nothing between runs. The file
// is one line "X Y WIDTH HEIGHT [LEFT TOP RIGHT BOTTOM]", rewritten atomically; a missing or
// damaged one is simply not used. X Y is the corner of the window's inside, where the player sees
// the picture; a window manager's frame around it follows as "LEFT TOP RIGHT BOTTOM", for the
// window manager places the frame, not the inside, where it is asked to.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/SwitchPlay.h"

namespace garmentia {

// The window manager's frame: how far it reaches beyond the inside on each side.
struct WindowFrame {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    friend bool operator==(const WindowFrame&, const WindowFrame&) = default;
};

struct WindowPlace {
    int X = 0, Y = 0;
    int Width = 0, Height = 0;
    WindowFrame Frame;
    friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};

// A screen's part where windows may go, in the desktop's coordinates.
struct ScreenArea {
    int X = 0, Y = 0;
    int Width = 0, Height = 0;
};

// The place moved (never resized) so that the window with its frame lies inside `area`,
// or as much of it as fits from the area's top left corner.
WindowPlace MovedInside(const WindowPlace& place, const ScreenArea& area);

// The folder for the file; empty when neither XDG_CONFIG_HOME nor HOME names one.
std::filesystem::path WindowPlaceFolder();

std::optional<WindowPlace> ParseWindowPlace(std::string_view text);
std::string WindowPlaceText(const WindowPlace& place);

std::optional<WindowPlace> ReadWindowPlace(const std::filesystem::path& folder);
// Creates the folder if needed; false when the place could not be kept.
bool WriteWindowPlace(const std::filesystem::path& folder, const WindowPlace& place);

// The window's other memory: whether the player last chose the little-hands way of
// playing, in the file "little-hands" beside the place ("on" or "off"); nothing when none
// was kept or it cannot be read.
std::optional<bool> ReadLittleHandsChoice(const std::filesystem::path& folder);
bool WriteLittleHandsChoice(const std::filesystem::path& folder, bool on);
// And the player's last choice of sound (the sound key, the sound question), in "sound".
std::optional<bool> ReadSoundChoice(const std::filesystem::path& folder);
bool WriteSoundChoice(const std::filesystem::path& folder, bool on);

// And the last switch play chosen with the window's key, in the file "switch" as its script
// line ("switch one 2", "switch two", "switch off"); nothing when none was kept or it
// cannot be read.
std::optional<SwitchPlay> ReadSwitchChoice(const std::filesystem::path& folder);
bool WriteSwitchChoice(const std::filesystem::path& folder, const SwitchPlay& choice);

} // namespace garmentia
