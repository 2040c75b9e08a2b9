/*
 * Checks the key that saves the screen as a PNG, from the key press to the file and the notice in
 * the window. A press leaves a request in the keyboard object, and TakePictureIfAsked later takes
 * it, lifts the pointer off, writes the file and puts the pointer back. The fixture paints a known
 * screen and fixes date and time, so both pixels and file names can be foretold. The last tests
 * look at the parts alone: the name's stem and the search for the user's pictures folder, whose
 * environment is passed in as a function.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "library/PictureKey.h"
#include "platform/Errors.h"
#include "platform/KeyNames.h"
#include "platform/PictureFile.h"
#include "platform/PicturesFolder.h"
#include "support/PngPixels.h"
#include "support/ScratchFolder.h"
#include "support/ScreenText.h"
#include "support/TestRig.h"

using namespace garmentia;

namespace {

namespace fs = std::filesystem;

class PictureKey : public ::testing::Test, public TestRig {
  protected:
    const ScratchFolder scratch{"picture-key"};
    fs::path folder;
    ImageBlock pointer{212};
    Point pointerAt{300, 100};

    void SetUp() override {
        folder = scratch.Root;
        // This folder is not created here, so saving has to make it, and a test can tell from its
        // absence that nothing was written.
        services.PictureFolder = folder / "Garmentia";
        ShowGraphicsScreen();
        // Sixteen different values from 1 to 61, so a pixel's colour in the PNG tells which
        // attribute it came from and that the current palette was used.
        std::array<int, 16> palette{};
        for (int i = 0; i < 16; ++i)
            palette[static_cast<std::size_t>(i)] = i * 4 + 1;
        services.Screen.SetPalette(palette);
        // A picture with a few sharp edges, the pointer put on it as the loops show it.
        services.Screen.FilledBox({0, 0}, Display::LastPoint, 1);
        services.Screen.FilledBox({100, 50}, {101, 51}, 14);
        services.Screen.Line({0, 349}, Display::LastPoint, 12);
        // The pointer is drawn on a display of its own, 14 by 25 pixels of attribute 15, so that
        // cutting it out leaves the screen alone.
        Display scratch;
        scratch.SetGraphicsMode(0, 0);
        scratch.FilledBox({0, 0}, {13, 24}, 15);
        scratch.GetImage({0, 0}, {13, 24}, pointer);
        // Xor lets the same image at the same point take the pointer off again. It covers x
        // 300-313 and y 100-124.
        services.Screen.PutImage(pointerAt, pointer, RasterOp::Xor);
        backend.Date = "06-15-2027";
        backend.Time = "10:00:05";
    }

    void PressPictureKey(const std::string& name = "F12") {
        const std::optional<std::string> key = KeyFromName(name);
        ASSERT_TRUE(key && key->size() == 2) << name;
        // These keys have two-character names in the game's key strings, and the second character
        // is the scan code.
        services.Keys.PushScanCode(static_cast<unsigned char>((*key)[1]));
    }
    // Returns a copy, one byte per pixel, so it can be compared after the screen has been drawn
    // on.
    std::vector<std::uint8_t> VisiblePage() const {
        const std::uint8_t* page = services.Screen.PageData(services.Screen.VisiblePage());
        return {page, page + Display::Width * Display::Height};
    }
    std::uint32_t Colour(int attribute) const {
        return Display::RgbOf(services.Screen.Palette()[static_cast<std::size_t>(attribute)]);
    }
};

TEST_F(PictureKey, IsNoKeyForTheGame) {
    for (const std::string name : {"F12", "PrtSc", "Ctrl+F12"}) {
        PressPictureKey(name);
        // The request is kept apart from the key queue, so a game waiting for a key does not see
        // the press.
        EXPECT_TRUE(services.Keys.Empty()) << name;
        EXPECT_TRUE(services.Keys.TakePictureRequest()) << name;
        EXPECT_FALSE(services.Keys.TakePictureRequest()) << "taken once";
    }
    EXPECT_FALSE(TakePictureIfAsked(state, services, pointer, pointerAt)) << "nothing asked";
    EXPECT_FALSE(fs::exists(services.PictureFolder));
}

TEST_F(PictureKey, SavesThePictureAtFourToThreeSharpAndWithoutThePointer) {
    const std::vector<std::uint8_t> before = VisiblePage();
    // A key typed ahead of the picture key shows that the queue survives the saving.
    services.Keys.PushCharacter('c');
    PressPictureKey();
    ASSERT_TRUE(TakePictureIfAsked(state, services, pointer, pointerAt));

    const fs::path path = folder / "Garmentia" / "Garmentia-2027-06-15-10-00-05.png";
    ASSERT_TRUE(fs::exists(path));
    const PngPicture picture = ReadPngPicture(path);
    ASSERT_EQ(picture.Width, 1280);
    ASSERT_EQ(picture.Height, 960);
    const auto at = [&](int x, int y) {
        return picture.Pixels[static_cast<std::size_t>(y * picture.Width + x)];
    };
    // Screen pixel (100, 50) becomes the block x 200-201, y 137-139 (960/350 rows each).
    EXPECT_EQ(at(200, 138), Colour(14));
    EXPECT_EQ(at(203, 142), Colour(14)) << "pixel (101, 51)";
    // The columns on either side of the two pixels, 199 and 204, hold the plain background, so
    // scaling blends no colours.
    EXPECT_EQ(at(199, 138), Colour(1));
    EXPECT_EQ(at(204, 138), Colour(1));
    // 959 * 350 / 960 is about 349.6, which falls in screen row 349.
    EXPECT_EQ(at(640, 959), Colour(12)) << "the last screen row reaches the bottom";
    // This point comes from screen pixel (302, 102), inside the pointer. Had it stayed on, 1 xor
    // 15 would show attribute 14 here.
    EXPECT_EQ(at(605, 280), Colour(1)) << "no pointer in the picture";
    EXPECT_EQ(VisiblePage(), before) << "the pointer is back, the screen as it was";
    EXPECT_EQ(services.ReadKey(), "c") << "the game's keys are untouched";
    EXPECT_EQ(state.ErrorCode, 0);
    EXPECT_TRUE(state.MessageText.empty());
    EXPECT_EQ(backend.Notices,
              std::vector<std::string>{"Picture saved: Garmentia-2027-06-15-10-00-05.png"})
        << "the window names the file beside the picture";
}

TEST_F(PictureKey, NeverOverwritesAPicture) {
    PressPictureKey();
    TakePictureIfAsked(state, services, pointer, pointerAt);
    const fs::path first = folder / "Garmentia" / "Garmentia-2027-06-15-10-00-05.png";
    const auto firstSize = fs::file_size(first);
    // A new fill colour tells the later pictures from the first by pixel 0, which lies well away
    // from the pointer. Date and time stand still, so the three presses want the same name and the
    // later two get -2 and -3.
    services.Screen.FilledBox({0, 0}, Display::LastPoint, 3);
    for (int press = 0; press < 2; ++press) {
        PressPictureKey("PrtSc");
        TakePictureIfAsked(state, services, pointer, pointerAt);
    }
    EXPECT_EQ(fs::file_size(first), firstSize);
    EXPECT_EQ(ReadPngPicture(first).Pixels[0], Colour(1));
    for (const char* name :
         {"Garmentia-2027-06-15-10-00-05-2.png", "Garmentia-2027-06-15-10-00-05-3.png"}) {
        const PngPicture later = ReadPngPicture(folder / "Garmentia" / name);
        ASSERT_EQ(later.Width, 1280) << name;
        EXPECT_EQ(later.Pixels[0], Colour(3)) << name;
    }
}

TEST_F(PictureKey, AFolderThatCannotTakeItGetsAOneLineMessage) {
    fs::create_directories(folder);
    // A plain file holding the folder's name makes creating the folder fail.
    std::ofstream(folder / "Garmentia") << "a file where the folder should be";
    services.Screen.SetColour(7, 0);
    services.Screen.Locate(CommandBarRow, CommandBarColumn);
    services.Screen.Print(CommandBar, false);
    services.Screen.Locate(10, 20);
    const std::vector<std::uint8_t> before = VisiblePage();
    std::string shown;
    // The message is gone again when the call returns, so the row is read from inside the poll,
    // once, after half a second of virtual time.
    backend.OnPoll = [&](ScreenServices&) {
        if (backend.ElapsedClockSeconds > 0.5 && shown.empty())
            shown = ReadTextRow(services.Screen, CommandBarRow);
    };
    PressPictureKey();
    // True means that a request was taken, not that a file was written.
    ASSERT_TRUE(TakePictureIfAsked(state, services, pointer, pointerAt));
    EXPECT_NE(shown.find(PictureNotSavedMessage), std::string::npos) << shown;
    EXPECT_EQ(VisiblePage(), before) << "the row and the pointer come back";
    EXPECT_EQ(services.Screen.CursorRow(), 10);
    EXPECT_EQ(services.Screen.CursorColumn(), 20);
    EXPECT_EQ(services.Screen.Foreground(), 7);
    // The failure is told by the message and the notice and must not stay behind as an error of
    // the game.
    EXPECT_EQ(state.ErrorCode, 0);
    EXPECT_TRUE(fs::is_regular_file(folder / "Garmentia"));
    EXPECT_EQ(backend.Notices,
              std::vector<std::string>{"Picture not saved: " + ErrorReport(PathNotFound)});
}

TEST(PictureNames, StemIsDateAndTime) {
    // The date arrives as month, day, year and is turned round to put the year first; the colons
    // of the time become dashes.
    EXPECT_EQ(PictureStem("06-15-2027", "10:00:05"), "Garmentia-2027-06-15-10-00-05");
    EXPECT_EQ(PictureStem("12-31-1999", "23:59:59"), "Garmentia-1999-12-31-23-59-59");
}

TEST(PicturesFolder, FollowsTheXdgUserDirectories) {
    const ScratchFolder scratch{"pictures-folder"};
    const fs::path& config = scratch.Root;
    // The stream is a temporary, so the file is closed and complete before the first lookup.
    std::ofstream(config / "user-dirs.dirs")
        << "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
           "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    struct Case {
        std::map<std::string, std::string> Environment;
        fs::path Expected;
    };
    // In order of preference: the variable itself, then the entry in the settings file with $HOME
    // filled in, then Pictures under the home folder when there is no such file.
    const std::vector<Case> cases{
        {{{"HOME", "/home/kim"}, {"XDG_PICTURES_DIR", "/media/art"}}, "/media/art"},
        {{{"HOME", "/home/kim"}, {"XDG_CONFIG_HOME", config.string()}}, "/home/kim/Bilder"},
        {{{"HOME", "/home/kim"}, {"XDG_CONFIG_HOME", "/nowhere"}}, "/home/kim/Pictures"},
    };
    for (const Case& c : cases) {
        const fs::path folder = UserPicturesFolder([&](const char* name) -> const char* {
            const auto found = c.Environment.find(name);
            // Null stands for a variable that is not set. The returned text belongs to the case's
            // map, which outlives the call.
            return found == c.Environment.end() ? nullptr : found->second.c_str();
        });
        EXPECT_EQ(folder, c.Expected);
    }
}

// The settings file is the desktop's, not the game's: whatever stands under its name, the
// picture key must neither wait for a writer nor read without end. Each case runs in a child
// that an alarm ends should it hang, and takes the folder used when there is no setting.
TEST(PicturesFolder, ASettingThatIsNoRegularFileCountsAsNone) {
    const ScratchFolder scratch{"pictures-folder"};
    const fs::path config = scratch.Root / "config";
    const fs::path settings = config / "user-dirs.dirs";
    const struct {
        const char* Name;
        std::function<void()> Make;
    } cases[] = {
        {"a link to /dev/zero", [&] { fs::create_symlink("/dev/zero", settings); }},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(settings.c_str(), 0600), 0); }},
        {"a folder", [&] { fs::create_directories(settings / "inner"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Removing the tree deletes the link itself and not what it points to, and gives the next
        // case a free name.
        fs::remove_all(config);
        fs::create_directories(config);
        c.Make();
        const auto environment = [&config](const char* name) -> const char* {
            if (std::string(name) == "HOME") return "/home/kim";
            return std::string(name) == "XDG_CONFIG_HOME" ? config.c_str() : nullptr;
        };
        // A child ended by the alarm dies of a signal, which is not an exit with code 0, so a hang
        // fails just as a wrong folder does. The path printed to stderr is there to read on
        // failure; the empty pattern accepts it.
        EXPECT_EXIT(
            {
                ::alarm(5);
                const fs::path folder = UserPicturesFolder(environment);
                std::fprintf(stderr, "%s", folder.c_str());
                std::_Exit(folder == "/home/kim/Pictures" ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
    }
    fs::remove_all(config);
}

} // namespace
