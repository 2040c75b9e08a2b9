#pragma once
// The desktop's folder for the user's pictures, as the XDG user directories name it.
#include <filesystem>
#include <functional>

namespace garmentia {

// Looks an environment variable up: its value, or nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// $XDG_PICTURES_DIR; else the XDG_PICTURES_DIR line of user-dirs.dirs in
// $XDG_CONFIG_HOME (or ~/.config), with $HOME expanded; else ~/Pictures. Relative
// answers count from the home folder, as the user-dirs file means them.
std::filesystem::path UserPicturesFolder(const EnvironmentLookup& environment);

} // namespace garmentia
