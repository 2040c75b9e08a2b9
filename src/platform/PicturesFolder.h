#pragma once
// The desktop's folder for the user's pictures, as the XDG user directories name it.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace garmentia {

// Looks an environment variable up: its value, or nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// $XDG_PICTURES_DIR; else the XDG_PICTURES_DIR line of user-dirs.dirs in
// $XDG_CONFIG_HOME (or ~/.config), with $HOME expanded; else ~/Pictures. Relative
// answers count from the home folder, as the user-dirs file means them. The user-dirs file
// is read through the file layer, so anything but a regular file of sensible size (a FIFO,
// a device, a folder) counts as no file.
std::filesystem::path UserPicturesFolder(const EnvironmentLookup& environment);

// The value of the `XDG_PICTURES_DIR="..."` line of a user-dirs.dirs text, "$HOME" replaced
// by `home`; "" when the text has no such line.
std::string PicturesLineOf(std::string_view userDirs, const std::string& home);

} // namespace garmentia
