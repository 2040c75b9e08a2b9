/*
 * Checks how a window's place is kept as a file: its strict text form, the folder chosen for it,
 * the shift that brings it inside a screen, and the trip to disk and back. Parsing and writing are
 * tested against each other, so a change to the text form must be made in both. The folder case
 * changes the process's environment and puts it back at its end, while the file case clears its
 * own folder before it starts.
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
    EXPECT_EQ(ParseWindowPlace("10 -20 1280 960\n"), (WindowPlace{10, -20, 1280, 960, {}}));
    EXPECT_EQ(ParseWindowPlace("0 0 640 480"), (WindowPlace{0, 0, 640, 480, {}}));
    // Each text breaks one rule: too few numbers, a lone fifth one, letters, a size too small, a
    // position too far out, a second line, or a number too large for an int.
    for (const char* damaged :
         {"", "10 20 1280\n", "10 20 1280 960 5\n", "a b c d\n", "10 20 12 960\n", "10 20 1280 0\n",
          "99999 0 640 480\n", "10 20 1280 960\nmore\n", "10 20 99999999999 960\n"})
        EXPECT_FALSE(ParseWindowPlace(damaged).has_value()) << damaged;
    // A window manager's frame follows the inside's place, as four more numbers or none.
    EXPECT_EQ(ParseWindowPlace("10 20 640 480 1 20 1 1\n"),
              (WindowPlace{10, 20, 640, 480, {1, 20, 1, 1}}));
    // A frame is taken whole or refused: three or five numbers, a negative side and a side of 999
    // all make the entire text invalid.
    for (const char* damaged : {"10 20 640 480 1 20 1\n", "10 20 640 480 1 20 1 1 1\n",
                                "10 20 640 480 -1 20 1 1\n", "10 20 640 480 1 999 1 1\n"})
        EXPECT_FALSE(ParseWindowPlace(damaged).has_value()) << damaged;
    for (const WindowPlace& place :
         {WindowPlace{-5, 7, 900, 700, {}}, WindowPlace{-5, 7, 900, 700, {2, 24, 2, 3}}})
        EXPECT_EQ(ParseWindowPlace(WindowPlaceText(place)), place);
    EXPECT_EQ(WindowPlaceText({1, 2, 640, 480, {}}), "1 2 640 480\n");
}

// The config folder comes from XDG_CONFIG_HOME when it is an absolute path, else HOME.
TEST(WindowPlaceTest, FolderFollowsTheDesktopsConventions) {
    const char* home = std::getenv("HOME");
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // The values are copied because setenv and unsetenv may invalidate what getenv returned; later
    // the pointers only tell whether a variable was set.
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

    // Both variables are unset by now, so one that was unset at the start needs no step here.
    if (home != nullptr) setenv("HOME", savedHome.c_str(), 1);
    if (config != nullptr) setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
}

// The window and its frame end up inside the screen; what already fits stays where it was.
TEST(WindowPlaceTest, MovesInsideTheScreenWhatNoLongerFits) {
    const ScreenArea screen{0, 0, 1280, 1000};
    const WindowFrame frame{1, 20, 1, 1};
    struct Case {
        WindowPlace Place;
        int X, Y;
    };
    // The frame's sides are left, top, right, bottom. Off the bottom right, X becomes 1280 - 640 -
    // 1 = 639 and Y 1000 - 480 - 1 = 519. When the window is too large, the left and top sides
    // win, which gives 1, 20.
    for (const Case& c : {
             Case{{321, 80, 640, 480, frame}, 321, 80},     // fits: left alone
             Case{{0, 180, 1280, 960, {}}, 0, 40},          // a larger scale: up
             Case{{0, 180, 1278, 960, frame}, 1, 39},       // the frame counted on each side
             Case{{-300, -50, 640, 480, frame}, 1, 20},     // off the top left
             Case{{1900, 1200, 640, 480, frame}, 639, 519}, // off the bottom right
             Case{{100, 100, 2000, 1200, frame}, 1, 20},    // larger than the screen: its corner
             Case{{2000, 100, 640, 480, frame}, 639, 100},  // another screen's place
         }) {
        const WindowPlace moved = MovedInside(c.Place, screen);
        EXPECT_EQ(moved.X, c.X) << WindowPlaceText(c.Place);
        EXPECT_EQ(moved.Y, c.Y) << WindowPlaceText(c.Place);
        EXPECT_EQ(moved.Width, c.Place.Width);
        EXPECT_EQ(moved.Height, c.Place.Height);
    }
    // This screen does not start at 0, 0: its right edge is 1280 + 800 = 2080, so X becomes 2080 -
    // 640 = 1440. The bottom, 1100 + 480 = 1580, is within 1600, so Y stays.
    const WindowPlace second = MovedInside({1500, 1100, 640, 480, {}}, {1280, 1000, 800, 600});
    EXPECT_EQ(second.X, 1440);
    EXPECT_EQ(second.Y, 1100);
}

TEST(WindowPlaceTest, WritesIntoAFolderItCreatesAndReadsBack) {
    const fs::path folder = BinaryDir() / "window-place-test" / "garmentia";
    // The parent goes too, so that the write must create two levels and an earlier run's file
    // cannot satisfy the first read.
    fs::remove_all(folder.parent_path());
    EXPECT_FALSE(ReadWindowPlace(folder).has_value());
    ASSERT_TRUE(WriteWindowPlace(folder, {30, 40, 1024, 768, {}}));
    EXPECT_EQ(ReadWindowPlace(folder), (WindowPlace{30, 40, 1024, 768, {}}));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 1)
        << "no temporary file is left beside it";
    // The unnamed stream closes at the end of this statement, so the text is in the file before
    // the next read.
    std::ofstream(folder / "window") << "garbage";
    EXPECT_FALSE(ReadWindowPlace(folder).has_value());
    EXPECT_FALSE(WriteWindowPlace({}, {30, 40, 1024, 768, {}}));
    EXPECT_FALSE(WriteWindowPlace("/proc/garmentia-cannot", {30, 40, 1024, 768, {}}));
}

} // namespace
} // namespace garmentia
