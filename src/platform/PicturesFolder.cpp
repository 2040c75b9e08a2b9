/*
 * Finds the pictures folder by trying sources in turn, an empty answer passing control to the
 * next. UserPicturesFolder asks the environment, then hands the user-dirs text to PicturesLineOf,
 * which parses without touching the disk. An unset variable and an empty one count alike.
 */
#include "platform/PicturesFolder.h"

#include "platform/Errors.h"
#include "platform/FileLayer.h"

namespace garmentia {
namespace {

std::string Variable(const EnvironmentLookup& environment, const char* name) {
    const char* value = environment(name);
    return value ? value : "";
}

// What the file says; a file that is missing or cannot be read says nothing.
std::string UserDirsText(const std::filesystem::path& configFolder) {
    std::string text;
    if (DirectoryFileLayer(configFolder.string()).ReadWhole("user-dirs.dirs", text) != NoError)
        return "";
    return text;
}

} // namespace

std::string PicturesLineOf(std::string_view userDirs, const std::string& home) {
    constexpr std::string_view Key = "XDG_PICTURES_DIR=";
    while (!userDirs.empty()) {
        const std::size_t end = userDirs.find('\n');
        const std::string_view line = userDirs.substr(0, end);
        // Cut off before the line is tested, so the `continue` below still moves on; a last line
        // without a newline empties the view.
        userDirs.remove_prefix(end == std::string_view::npos ? userDirs.size() : end + 1);
        if (!line.starts_with(Key)) continue;
        std::string value(line.substr(Key.size()));
        // The size test stops a lone quote from serving as both ends.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (value.starts_with("$HOME")) value = home + value.substr(5);
        // The first matching line decides, even when its value is empty.
        return value;
    }
    return "";
}

std::filesystem::path UserPicturesFolder(const EnvironmentLookup& environment) {
    const std::filesystem::path home = Variable(environment, "HOME");
    std::string folder = Variable(environment, "XDG_PICTURES_DIR");
    if (folder.empty()) {
        std::filesystem::path config = Variable(environment, "XDG_CONFIG_HOME");
        // Without a home folder this becomes the relative path ".config".
        if (config.empty()) config = home / ".config";
        folder = PicturesLineOf(UserDirsText(config), home.string());
    }
    if (folder.empty()) return home / "Pictures";
    return home / folder; // an absolute folder replaces the home folder
}

} // namespace garmentia
