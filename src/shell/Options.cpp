/*
 * Turns the program's arguments into an Options value and builds the --help text, both from one
 * table of rows. ParseOptions walks the arguments from left to right: one that starts with two
 * dashes is looked up in the table and its row writes the result into the Options, while the
 * others are gathered in Words, which CommandLine later joins for the game. Bad input leaves as an
 * OptionsError. AnchorPaths works on the parsed result and needs the folder the program was
 * started in, so that folder has to be read before the game changes to its own.
 */
#include "shell/Options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <string_view>

#include "common/Version.h"
#include "platform/Capitals.h"
#include "platform/ControllerTable.h"

namespace garmentia {
namespace {

// Name includes the dashes, since it is compared with the whole argument. ValueName is both the
// placeholder in the help and the sign that a value must follow; without it, Apply is handed an
// empty string.
struct OptionRow {
    std::string_view Name;
    std::string_view ValueName; // empty: the option takes no value
    std::string_view Help;
    std::function<void(Options&, const std::string&)> Apply;
};

std::uint32_t ParseSeed(const std::string& text) {
    std::uint32_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // The end check refuses trailing text such as "12x". A sign, a leading blank or an empty
    // string already fails in from_chars, as does 4294967296, which no longer fits 32 bits.
    if (error != std::errc{} || end != text.data() + text.size())
        throw OptionsError("--seed needs a whole number 0-4294967295, not '" + text + "'");
    return seed;
}

int ParseScale(const std::string& text) {
    int scale = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), scale);
    // A minus sign does parse for an int, so "-1" is stopped by the range check. Refusing 0 keeps
    // that value of Options::Scale for "not given".
    if (error != std::errc{} || end != text.data() + text.size() || scale < 1 || scale > 8)
        throw OptionsError("--scale needs a whole number 1-8, not '" + text + "'");
    return scale;
}

double ParseSwitchSeconds(const std::string& text) {
    const std::optional<double> seconds = ParseScanSeconds(text);
    if (!seconds) throw OptionsError("--switch-seconds needs 0.5 to 5 seconds, not '" + text + "'");
    return *seconds;
}

// Built on the first call and then kept, so pointers to its rows stay valid. Row order is the
// order of the help. The two switch rows write the same field, so the later one on the command
// line wins.
const std::vector<OptionRow>& OptionTable() {
    static const std::vector<OptionRow> rows{
        {"--headless", "", "run without a window, on a virtual clock",
         [](Options& o, const std::string&) { o.Headless = true; }},
        {"--script", "FILE", "play the keys, mouse moves and screenshots of FILE",
         [](Options& o, const std::string& v) { o.ScriptPath = v; }},
        {"--shots", "DIR", "folder for the script's screenshots (default shots)",
         [](Options& o, const std::string& v) { o.ShotsFolder = v; }},
        {"--wav", "FILE", "write everything the run sounded to FILE (44100 Hz WAV)",
         [](Options& o, const std::string& v) { o.WavPath = v; }},
        {"--seed", "N", "vary the random numbers by N; the same N repeats a run",
         [](Options& o, const std::string& v) { o.Seed = ParseSeed(v); }},
        {"--no-mouse", "", "run as if no mouse driver were installed",
         [](Options& o, const std::string&) { o.NoMouse = true; }},
        {"--little-hands", "", "play the easier way for small children (the left button is enough)",
         [](Options& o, const std::string&) { o.LittleHands = true; }},
        {"--switch", "",
         "play with one switch: any key or click acts, the highlight moves by itself",
         [](Options& o, const std::string&) { o.Switch.Switches = 1; }},
        {"--two-switches", "",
         "play with two switches: Space or right button steps, Enter or left acts",
         [](Options& o, const std::string&) { o.Switch.Switches = 2; }},
        {"--switch-seconds", "S",
         "with one switch, the highlight moves on every S seconds (0.5-5, default 2)",
         [](Options& o, const std::string& v) { o.Switch.ScanSeconds = ParseSwitchSeconds(v); }},
        {"--fullscreen", "", "start the window full screen (Alt+Enter or F11 switch)",
         [](Options& o, const std::string&) { o.Fullscreen = true; }},
        {"--scale", "N", "start the window at N times 640x480 (default: the largest that fits)",
         [](Options& o, const std::string& v) { o.Scale = ParseScale(v); }},
        {"--no-audio", "", "play without a sound device (silently)",
         [](Options& o, const std::string&) { o.NoAudio = true; }},
        {"--record", "FILE", "write the session's input to FILE as a script to replay headless",
         [](Options& o, const std::string& v) { o.RecordPath = v; }},
        {"--help", "", "show these options and stop",
         [](Options& o, const std::string&) { o.Help = true; }},
        {"--version", "", "show the version and stop",
         [](Options& o, const std::string&) { o.Version = true; }},
    };
    return rows;
}

// Only the full name matches: neither "--sc" nor "--scale=2" finds the --scale row. Null means
// unknown, which ParseOptions turns into an error.
const OptionRow* FindOption(std::string_view name) {
    const auto& rows = OptionTable();
    // Not std::ranges::find: the web build's standard library has no range algorithms.
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [name](const OptionRow& row) { return row.Name == name; });
    return found == rows.end() ? nullptr : &*found;
}

// OptionsHelp puts the controller's lines in place of the @CONTROLLER@ mark. No newline follows
// the mark, so the break before "Files:" has to come from the inserted text.
constexpr std::string_view KeysAndFilesHelp =
    "Keys of the window:\n"
    "  Alt+Enter, F11    full screen on or off\n"
    "  F12, PrtSc        save the picture as a PNG in Pictures/Garmentia\n"
    "  F9                little hands on or off (see --little-hands; remembered)\n"
    "  F10               switch play off, one switch, two switches (see --switch; remembered)\n"
    "  F8                sound on or off, at any time (the title says which)\n"
    "Keys of the game:\n"
    "  arrows, Home, End, PgUp, PgDn   move the pointer; with Ctrl in steps of 20 or 15\n"
    "  left button       open or close the door under the pointer\n"
    "  right button      get out or put away the figure or clothes under the pointer\n"
    "  O, C              open, close the door under the pointer\n"
    "  G, P              get out, put away the figure or clothes under the pointer\n"
    "  W                 draw the closet again\n"
    "  A                 be an artist: G picks a paint, P paints, W takes the paint back,\n"
    "                    F (or Esc) finishes\n"
    "  Esc, both buttons leave the game\n"
    "A game controller (any that SDL knows; plugged in at any time):\n"
    "@CONTROLLER@"
    "Files:\n"
    "  The game plays in the current folder when it holds GARMENT.DAT, else in\n"
    "  $XDG_DATA_HOME/garmentia (~/.local/share/garmentia), which the first start fills\n"
    "  with a copy of the installed data. It rewrites the drawing files there; put import\n"
    "  files (such as PURSES4A.DWG) in that folder.\n";

} // namespace

std::string Options::CommandLine() const {
    std::string line;
    for (const std::string& word : Words) {
        // A blank goes in only once the line has text, so "quiet" and "now" give "QUIET NOW" with
        // none in front.
        if (!line.empty()) line += ' ';
        line += word;
    }
    return InCapitals(line);
}

// Stops at the first bad argument. Options are not checked against each other here; main in the
// window program refuses --script without --headless.
Options ParseOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A single dash does not make an option: "-x" is a word for the game, while a bare "--" is
        // looked up and refused.
        if (!argument.starts_with("--")) {
            options.Words.push_back(argument);
            continue;
        }
        const OptionRow* option = FindOption(argument);
        if (option == nullptr) throw OptionsError("unknown option " + argument);
        std::string value;
        if (!option->ValueName.empty()) {
            if (i + 1 >= arguments.size())
                throw OptionsError(argument + " needs " + std::string(option->ValueName));
            // Stepping i here keeps the value from being read again as a word or option: "--scale
            // 2 quiet" sets Scale to 2 and leaves one word, "quiet". The value is taken as it
            // stands, even if it begins with dashes.
            value = arguments[++i];
        }
        option->Apply(options, value);
    }
    return options;
}

std::string OptionsHelp() {
    std::string help = "usage: garmentia [options] [words...]\n"
                       "Words that are not options form the game's command line "
                       "(QUIET starts it silent).\n";
    for (const OptionRow& option : OptionTable()) {
        // Built by appending: GCC 12 warns falsely on a literal + temporary string here.
        std::string left(2, ' ');
        left += option.Name;
        if (!option.ValueName.empty()) {
            left += ' ';
            left += option.ValueName;
        }
        // Pads the left column to 20 characters but keeps at least two blanks before the help: "
        // --headless" (12) grows to 20, "  --switch-seconds S" (20) to 22.
        left.resize(std::max<std::size_t>(left.size() + 2, 20), ' ');
        help += left + std::string(option.Help) + "\n";
    }
    std::string keys(KeysAndFilesHelp);
    constexpr std::string_view Mark = "@CONTROLLER@";
    // The mark must stay in the text, because replace throws std::out_of_range when find comes
    // back with npos.
    keys.replace(keys.find(Mark), Mark.size(), ControllerHelp("  "));
    return help + keys;
}

std::string VersionLine() {
    return "garmentia " + std::string(GameVersion);
}

void AnchorPaths(Options& options, const std::filesystem::path& startFolder) {
    for (std::string* path :
         {&options.ScriptPath, &options.ShotsFolder, &options.WavPath, &options.RecordPath})
        if (!path->empty()) *path = (startFolder / *path).lexically_normal().string();
}

} // namespace garmentia
