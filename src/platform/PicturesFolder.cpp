#include "platform/PicturesFolder.h"

#include <fstream>
#include <string>
#include <string_view>

namespace garmentia {
namespace {

std::string Variable(const EnvironmentLookup& environment, const char* name) {
    const char* value = environment(name);
    return value ? value : "";
}

// The value of `XDG_PICTURES_DIR="..."` in a user-dirs.dirs file, "$HOME" expanded; ""
// when the file has no such line.
std::string PicturesLineOf(const std::filesystem::path& file, const std::string& home) {
    std::ifstream lines(file);
    constexpr std::string_view Key = "XDG_PICTURES_DIR=";
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(Key)) continue;
        std::string value = line.substr(Key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (value.starts_with("$HOME")) value = home + value.substr(5);
        return value;
    }
    return "";
}

} // namespace

std::filesystem::path UserPicturesFolder(const EnvironmentLookup& environment) {
    const std::filesystem::path home = Variable(environment, "HOME");
    std::string folder = Variable(environment, "XDG_PICTURES_DIR");
    if (folder.empty()) {
        std::filesystem::path config = Variable(environment, "XDG_CONFIG_HOME");
        if (config.empty()) config = home / ".config";
        folder = PicturesLineOf(config / "user-dirs.dirs", home.string());
    }
    if (folder.empty()) return home / "Pictures";
    return home / folder; // an absolute folder replaces the home folder
}

} // namespace garmentia
