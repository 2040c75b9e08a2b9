/*
 * Checks how a window's position and size are turned into text, where that text is kept, and that
 * it survives a trip through the disk. Parsing refuses damaged text by giving no value, so reading
 * a missing or spoiled file ends the same way. The folder is worked out from the environment,
 * which the test changes for the whole process and then puts back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/WindowPlace.h"
#include "support/Paths.h"

namespace garmentia {
namespace {

namespace fs = std::filesystem;

TEST(WindowPlaceTest, ReadsOnlyWhatItWrites) {
    EXPECT_EQ(ParseWindowPlace("10 -20 1280 960\n"), (WindowPlace{10, -20, 1280, 960}));
    EXPECT_EQ(ParseWindowPlace("0 0 640 480"), (WindowPlace{0, 0, 640, 480}));
    // Each text breaks a rule: too few or too many numbers, no numbers, a size too small, a
    // position too far out, a second line, a number too large for an int.
    for (const char* damaged :
         {"", "10 20 1280\n", "10 20 1280 960 5\n", "a b c d\n", "10 20 12 960\n", "10 20 1280 0\n",
          "99999 0 640 480\n", "10 20 1280 960\nmore\n", "10 20 99999999999 960\n"})
        EXPECT_FALSE(ParseWindowPlace(damaged).has_value()) << damaged;
    const WindowPlace place{-5, 7, 900, 700};
    EXPECT_EQ(ParseWindowPlace(WindowPlaceText(place)), place);
}

// The config folder comes from XDG_CONFIG_HOME when it is an absolute path, else HOME.
TEST(WindowPlaceTest, FolderFollowsTheDesktopsConventions) {
    const char* home = std::getenv("HOME");
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // Copied before the first setenv, which may invalidate what getenv returned. Afterwards the
    // pointers serve only to tell unset from empty.
    const std::string savedHome = home != nullptr ? home : "";
    const std::string savedConfig = config != nullptr ? config : "";

    setenv("HOME", "/home/player", 1);
    setenv("XDG_CONFIG_HOME", "/cfg", 1);
    EXPECT_EQ(WindowPlaceFolder(), fs::path("/cfg/garmentia"));
    setenv("XDG_CONFIG_HOME", "relative/cfg", 1);
    EXPECT_EQ(WindowPlaceFolder(), fs::path("/home/player/.config/garmentia"));
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(WindowPlaceFolder(), fs::path("/home/player/.config/garmentia"));
    unsetenv("HOME");
    EXPECT_TRUE(WindowPlaceFolder().empty());

    if (home != nullptr) setenv("HOME", savedHome.c_str(), 1);
    if (config != nullptr) setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
}

TEST(WindowPlaceTest, WritesIntoAFolderItCreatesAndReadsBack) {
    const fs::path folder = BinaryDir() / "window-place-test" / "garmentia";
    // Removes the parent as well, so the write has to create two levels of folders.
    fs::remove_all(folder.parent_path());
    EXPECT_FALSE(ReadWindowPlace(folder).has_value());
    ASSERT_TRUE(WriteWindowPlace(folder, {30, 40, 1024, 768}));
    EXPECT_EQ(ReadWindowPlace(folder), (WindowPlace{30, 40, 1024, 768}));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 1)
        << "no temporary file is left beside it";
    std::ofstream(folder / "window") << "garbage";
    EXPECT_FALSE(ReadWindowPlace(folder).has_value());
    EXPECT_FALSE(WriteWindowPlace({}, {30, 40, 1024, 768}));
    EXPECT_FALSE(WriteWindowPlace("/proc/garmentia-cannot", {30, 40, 1024, 768}));
}

} // namespace
} // namespace garmentia
