/*
 * Checks how an argument list becomes an Options value, and what the help text mentions.
 * ParseOptions takes the bare words, with no program name in front, and either returns the values
 * or throws OptionsError with the complete message. AnchorPaths comes second: it rewrites the
 * paths of parsed options in place, defaults included.
 */
#include <gtest/gtest.h>

#include "shell/Options.h"

namespace garmentia {
namespace {

TEST(OptionsTest, ReadsEveryOptionAndKeepsTheWordsForTheGame) {
    // The loose words "quiet" and "Loud" stand among the options, so CommandLine() has to gather
    // them in order, put them in capitals and join them with a space. The seed is the largest
    // 32-bit unsigned value.
    const Options options =
        ParseOptions({"quiet", "--headless", "--script", "play.txt", "--shots", "out", "--wav",
                      "run.wav", "--seed", "4294967295", "--no-mouse", "Loud", "--fullscreen",
                      "--scale", "3", "--no-audio", "--help", "--version"});
    EXPECT_TRUE(options.Headless);
    EXPECT_EQ(options.ScriptPath, "play.txt");
    EXPECT_EQ(options.ShotsFolder, "out");
    EXPECT_EQ(options.WavPath, "run.wav");
    EXPECT_EQ(options.Seed, 4294967295u);
    EXPECT_TRUE(options.NoMouse);
    EXPECT_TRUE(options.Fullscreen);
    EXPECT_EQ(options.Scale, 3);
    EXPECT_TRUE(options.NoAudio);
    EXPECT_TRUE(options.Help);
    EXPECT_TRUE(options.Version);
    EXPECT_EQ(options.CommandLine(), "QUIET LOUD");
}

TEST(OptionsTest, DefaultsWhenNothingIsGiven) {
    const Options options = ParseOptions({});
    EXPECT_FALSE(options.Headless || options.NoMouse || options.Help || options.Seed);
    EXPECT_EQ(options.ShotsFolder, "shots");
    EXPECT_EQ(options.CommandLine(), "");
}

TEST(OptionsTest, RejectsUnknownOptionsAndMissingOrBadValues) {
    // The bad numbers lie just outside their ranges: 4294967296 is one past the top seed, and 0
    // and 9 enclose the scales 1-8. With "12x", leading digits alone are not enough.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--fly"}, "unknown option --fly"},
        {{"--script"}, "--script needs FILE"},
        {{"--seed", "-1"}, "--seed needs a whole number 0-4294967295, not '-1'"},
        {{"--seed", "4294967296"}, "--seed needs a whole number 0-4294967295, not '4294967296'"},
        {{"--seed", "12x"}, "--seed needs a whole number 0-4294967295, not '12x'"},
        {{"--scale", "0"}, "--scale needs a whole number 1-8, not '0'"},
        {{"--scale", "9"}, "--scale needs a whole number 1-8, not '9'"},
    };
    for (const auto& [arguments, message] : cases) {
        try {
            ParseOptions(arguments);
            // Reached only if ParseOptions returns instead of throwing. ADD_FAILURE records the
            // failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted " << arguments[0];
        } catch (const OptionsError& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

TEST(OptionsTest, HelpListsEveryOption) {
    const std::string help = OptionsHelp();
    for (const char* option :
         {"--headless", "--script FILE", "--shots DIR", "--wav FILE", "--seed N", "--no-mouse",
          "--fullscreen", "--scale N", "--no-audio", "--help", "--version"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

TEST(OptionsTest, HelpNamesTheWindowsKeysAndWhereTheFilesAre) {
    const std::string help = OptionsHelp();
    for (const char* text : {"Alt+Enter, F11", "F12, PrtSc", "Esc", "~/.local/share/garmentia",
                             "$XDG_DATA_HOME/garmentia", "import"})
        EXPECT_NE(help.find(text), std::string::npos) << text;
}

TEST(OptionsTest, PathsCountFromTheFolderTheProgramStartedIn) {
    Options options =
        ParseOptions({"--script", "play.txt", "--wav", "/tmp/run.wav", "--record", "bug.txt"});
    // Only relative paths gain the folder: play.txt becomes /home/me/work/play.txt, while
    // /tmp/run.wav is absolute and stays.
    AnchorPaths(options, "/home/me/work");
    EXPECT_EQ(options.ScriptPath, "/home/me/work/play.txt");
    EXPECT_EQ(options.WavPath, "/tmp/run.wav");
    EXPECT_EQ(options.RecordPath, "/home/me/work/bug.txt");
    EXPECT_EQ(options.ShotsFolder, "/home/me/work/shots") << "the default too";
    Options none = ParseOptions({});
    AnchorPaths(none, "/home/me/work");
    EXPECT_EQ(none.ScriptPath, "") << "no path stays no path";
}

} // namespace
} // namespace garmentia
