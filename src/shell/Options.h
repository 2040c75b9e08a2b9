#pragma once
// The command line of the program: options for how it runs, and the words that form the
// game's own command line.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/SwitchPlay.h"

namespace garmentia {

struct Options {
    bool Headless = false;
    std::string ScriptPath;
    std::string ShotsFolder = "shots";
    std::string WavPath;
    std::optional<std::uint32_t> Seed;
    bool NoMouse = false;
    bool LittleHands = false;
    SwitchPlay Switch;
    // Window runs only.
    bool Fullscreen = false;
    int Scale = 0; // 0: the largest whole multiple of 640x480 that fits the desktop
    bool NoAudio = false;
    bool Help = false;
    bool Version = false;
    std::vector<std::string> Words;
    // Input recording, in the window or headless: the session's input as a script.
    std::string RecordPath;
    // Not an option: set when no folder holds the game's data, to the line saying which were
    // looked in; the game's error exit then reports it instead of its own message.
    std::string NoDataReport;

    // The words joined by blanks, in capitals, as the game reads its command line.
    std::string CommandLine() const;
};

class OptionsError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The arguments after the program name. Throws OptionsError for an unknown option or a
// missing or bad value.
Options ParseOptions(const std::vector<std::string>& arguments);

// One line per option, then the keys and where the game keeps its files, for --help.
std::string OptionsHelp();

// "garmentia VERSION", for --version.
std::string VersionLine();

// Makes the paths given on the command line absolute from `startFolder`, since the game
// works in its data folder and not where it was started.
void AnchorPaths(Options& options, const std::filesystem::path& startFolder);

} // namespace garmentia
