/*
 * Checks which folder the game plays in, depending on where it is started. The fixture builds a
 * small tree under a scratch folder and puts a map in place of the environment, so that Choose()
 * depends on neither the tester's home nor their variables. The current folder wins if it holds
 * the closet data; next comes the user's folder, filled from the installed data; failing both, it
 * is the current folder again, with a line saying why. One test runs the built program through a
 * shell and compares its error screen with that of a run inside the test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "closet/ClosetData.h"
#include "shell/DataFolder.h"
#include "support/GameRun.h"
#include "support/Paths.h"
#include "support/PngPixels.h"
#include "support/ScratchFolder.h"
#include "support/ScreenText.h"
#include "support/WholeFile.h"

namespace garmentia {
namespace {

namespace fs = std::filesystem;

// A start outside any data folder: an installed data folder of three files, an empty
// current folder and a home folder.
class DataFolder : public ::testing::Test {
  public:
    // Builds folders and files only. Environment is not reset, so a test that changes it between
    // cases must set it again itself.
    void SetUp() override {
        fs::create_directories(Installed);
        fs::create_directories(Current);
        fs::create_directories(Home);
        WriteTextFile(Installed / "GARMENT.DAT", "closet");
        WriteTextFile(Installed / "HATS.DWG", "installed hats");
        WriteTextFile(Installed / "GARMCSR.GRH", "pointers");
    }
    // Cases of one test start afresh with TearDown() and SetUp().
    void TearDown() override { fs::remove_all(root_); }

    DataFolderChoice Choose() {
        return ChooseDataFolder(Current, Installed, [this](const char* name) -> const char* {
            // Behaves like getenv, with null for an unset name. The pointer it returns leads into
            // Environment, so the map must not change while the pointer is in use.
            const auto found = Environment.find(name);
            return found == Environment.end() ? nullptr : found->second.c_str();
        });
    }

    // Members are initialised in the order they are declared, and each path below builds on one
    // above it, as Environment does on Home, so moving one can make it read a path that is not yet
    // built.
    const ScratchFolder scratch_{"garmentia-datafolder"};
    const fs::path root_ = scratch_.Root;
    const fs::path Installed = root_ / "usr" / "share" / "garmentia";
    const fs::path Current = root_ / "elsewhere";
    const fs::path Home = root_ / "home";
    const fs::path UserFolder = Home / ".local" / "share" / "garmentia";
    std::map<std::string, std::string> Environment{{"HOME", Home.string()}};
};

TEST_F(DataFolder, AFolderHoldingTheClosetDataInAnyCaseIsPlayedWhereItIs) {
    WriteTextFile(Current / "garment.dat", "my own closet");
    EXPECT_EQ(Choose().Folder, Current);
    EXPECT_FALSE(fs::exists(Home / ".local")) << "the user's folder is left alone";
}

TEST_F(DataFolder, TheFirstStartElsewhereCopiesTheInstalledDataIntoTheUsersFolder) {
    EXPECT_EQ(Choose().Folder, UserFolder);
    EXPECT_EQ(FolderEntries(UserFolder),
              "GARMCSR.GRH=pointers;GARMENT.DAT=closet;HATS.DWG=installed hats;");
    EXPECT_EQ(FolderEntries(Current), "") << "nothing is written where the game was started";
}

TEST_F(DataFolder, LaterStartsKeepThePlayersFilesAndRestoreOnlyWhatIsMissing) {
    Choose();
    // The game rewrote the hats (here under another letter case) and an import waits.
    fs::remove(UserFolder / "HATS.DWG");
    // The lower-case name must count as HATS.DWG; otherwise the installed hats would be copied in
    // beside the merged ones.
    WriteTextFile(UserFolder / "hats.dwg", "merged hats");
    WriteTextFile(UserFolder / "HATS4A.DWG", "import");
    fs::remove(UserFolder / "GARMCSR.GRH");
    EXPECT_EQ(Choose().Folder, UserFolder);
    EXPECT_EQ(FolderEntries(UserFolder),
              "GARMCSR.GRH=pointers;GARMENT.DAT=closet;HATS4A.DWG=import;hats.dwg=merged hats;");
}

TEST_F(DataFolder, AFirstFillCutShortIsFinishedByTheNextStart) {
    fs::create_directories(UserFolder);
    WriteTextFile(UserFolder / "HATS.DWG", "installed hats");
    // Four of the eight bytes, under a temporary name. Under its final name the cut file would
    // look like one the player already has, and would be kept.
    WriteTextFile(UserFolder / ".GARMCSR.GRH.copy", "poin"); // a copy that died half-way
    EXPECT_EQ(Choose().Folder, UserFolder);
    EXPECT_EQ(FolderEntries(UserFolder),
              "GARMCSR.GRH=pointers;GARMENT.DAT=closet;HATS.DWG=installed hats;");
}

TEST_F(DataFolder, CopiesOfReadOnlyInstalledFilesCanBeRewritten) {
    // Sets mode 0440. A copy that took this mode over would lack the owner's write permission, and
    // the game rewrites its hats.
    fs::permissions(Installed / "HATS.DWG", fs::perms::owner_read | fs::perms::group_read);
    Choose();
    EXPECT_NE(fs::status(UserFolder / "HATS.DWG").permissions() & fs::perms::owner_write,
              fs::perms::none);
}

TEST_F(DataFolder, TheUsersFolderFollowsTheDesktopsDataHome) {
    // An empty XDG_DATA_HOME falls back to HOME just as a relative one does, and with neither
    // variable set the answer is an empty path.
    const struct {
        std::map<std::string, std::string> Environment;
        fs::path Expected;
    } cases[] = {
        {{{"XDG_DATA_HOME", "/data/me"}, {"HOME", "/home/me"}}, "/data/me/garmentia"},
        // A relative data home is no data home.
        {{{"XDG_DATA_HOME", "data"}, {"HOME", "/home/me"}}, "/home/me/.local/share/garmentia"},
        {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/me"}}, "/home/me/.local/share/garmentia"},
        {{}, ""},
    };
    for (const auto& c : cases) {
        const fs::path folder = UserDataFolder([&c](const char* name) -> const char* {
            const auto found = c.Environment.find(name);
            return found == c.Environment.end() ? nullptr : found->second.c_str();
        });
        EXPECT_EQ(folder, c.Expected);
    }
}

TEST_F(DataFolder, InstalledDataIsFoundBesideTheBinarysFolder) {
    // The share folder is a sibling of the binary's own. In the second path bin/../bin folds to
    // bin, which leaves /tmp/stage/opt/g as the parent of both.
    EXPECT_EQ(InstalledDataFolder("/usr/local/bin/garmentia"), "/usr/local/share/garmentia");
    EXPECT_EQ(InstalledDataFolder("/tmp/stage/opt/g/bin/../bin/garmentia"),
              "/tmp/stage/opt/g/share/garmentia");
}

// A GARMENT.DAT that is there but cannot be read is the folder's own data: the game plays
// there and says it is not found or corrupt, rather than quietly playing other data.
TEST_F(DataFolder, AnUnusableClosetDataFileIsNoReasonToPlayElsewhere) {
    // Opening a FIFO for reading normally waits for a writer, and /dev/zero has no end, so a
    // choice that tried to read the whole file could hang here.
    const struct {
        const char* Name;
        std::function<void(const fs::path&)> Make;
    } kinds[] = {
        {"a FIFO", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
        {"a folder", [](const fs::path& at) { fs::create_directories(at); }},
        {"a link to /dev/zero", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }},
    };
    for (const auto& kind : kinds) {
        // In the UserFolder round the current folder stays empty, so the choice moves on to the
        // user's folder and must stop there.
        for (const fs::path& folder : {Current, UserFolder}) {
            SCOPED_TRACE(std::string(kind.Name) + " in " + folder.string());
            // Clears away the entry of the round before; mkfifo fails on a name that exists.
            TearDown();
            SetUp();
            fs::create_directories(folder);
            kind.Make(folder / "garment.dat");
            const DataFolderChoice choice = Choose();
            EXPECT_EQ(choice.Folder, folder);
            EXPECT_EQ(choice.NoData, "");
            EXPECT_FALSE(fs::is_regular_file(folder / "garment.dat")) << "left as it was";
            EXPECT_FALSE(fs::exists(folder / "GARMENT.DAT")) << "no copy beside it";
        }
    }
}

// With no data anywhere the game starts where it was started, to show its own error screen;
// the line for the terminal names every folder it looked in.
TEST_F(DataFolder, WithoutDataAnywhereTheGameStartsHereAndALineNamesTheFolders) {
    // The functions get the fixture as a parameter and build their line when called, because the
    // scratch paths are known only at run time. In the "no home" case the installed data is there,
    // but there is no user's folder to copy it to.
    const struct {
        const char* Case;
        std::function<void(DataFolder&)> Prepare;
        std::function<std::string(const DataFolder&)> Line;
    } cases[] = {
        {"no home", [](DataFolder& t) { t.Environment.clear(); },
         [](const DataFolder& t) {
             return "no GARMENT.DAT in " + t.Current.string() +
                    ", and neither XDG_DATA_HOME nor HOME is set for the player's own folder";
         }},
        {"no installed data", [](DataFolder& t) { fs::remove_all(t.Installed); },
         [](const DataFolder& t) {
             return "no GARMENT.DAT in " + t.Current.string() + " or " + t.UserFolder.string() +
                    ", and no installed data in " + t.Installed.string();
         }},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        // SetUp() leaves Environment alone, and the first case empties it.
        Environment = {{"HOME", Home.string()}};
        c.Prepare(*this);
        const DataFolderChoice choice = Choose();
        EXPECT_EQ(choice.Folder, Current) << c.Case;
        EXPECT_EQ(choice.NoData, c.Line(*this)) << c.Case;
        EXPECT_EQ(FolderEntries(Current), "") << c.Case;
    }
}

// The program itself, started headless where it finds no usable data: the game's error
// screen as in an empty folder, status 1 and one line on standard error.
TEST_F(DataFolder, TheProgramEndsOnItsErrorScreenWhereverTheDataIsMissingOrUnusable) {
    const fs::path binary = BinaryDir() / "garmentia";
    // The program looks for installed data relative to its own path, which the fixture does not
    // control, and data found there would spoil the case with nothing anywhere.
    if (fs::exists(InstalledDataFolder(binary))) GTEST_SKIP() << "data is installed there";
    const std::string script = "wait 1\nshot error.png\n";
    GameRun reference("NoDataReference", GameFolder::Empty);
    std::string shown;
    reference.OnStep = [&shown](ScreenServices& services, double now) {
        // Takes row 20 once, at the first step from 1 s on, which is when the script asks for its
        // shot.
        if (now >= 1.0 && shown.empty()) shown = ReadTextRow(services.Screen, 20);
    };
    reference.Play(script);
    // Makes sure the reference picture really shows the message; two runs that went wrong alike
    // would otherwise agree.
    ASSERT_NE(shown.find(ClosetDataMissingMessage), std::string::npos) << shown;
    const PngPicture expected = ReadPngPicture(reference.ShotsFolder / "error.png");
    ASSERT_EQ(expected.Width, 640);

    const struct {
        const char* Case;
        std::function<void(const fs::path&)> Make;
        std::function<std::string(const DataFolder&)> Line;
    } cases[] = {
        {"nothing anywhere", [](const fs::path&) {},
         [binary](const DataFolder& t) {
             return "garmentia: no GARMENT.DAT in " + t.Current.string() + " or " +
                    t.UserFolder.string() + ", and no installed data in " +
                    InstalledDataFolder(binary).string();
         }},
        {"a FIFO", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
         [](const DataFolder&) { return ClosetDataMissingMessage; }},
        {"a folder", [](const fs::path& at) { fs::create_directories(at); },
         [](const DataFolder&) { return ClosetDataMissingMessage; }},
        {"a link to /dev/zero", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); },
         [](const DataFolder&) { return ClosetDataMissingMessage; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        TearDown();
        SetUp();
        c.Make(Current / "GARMENT.DAT");
        // The script, the shots and the error output lie in root_, so the folder the program
        // starts in holds just the entry its case made.
        WriteTextFile(root_ / "play.script", script);
        // Drops the tester's XDG variables and points HOME into the fixture, so the program does
        // not pick up the tester's own data folder. The cd happens in the child shell and leaves
        // the test's current folder as it is. Standard error alone goes to the file.
        const std::string command =
            "cd '" + Current.string() + "' && env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME='" +
            Home.string() + "' '" + binary.string() + "' --headless --script '" +
            (root_ / "play.script").string() + "' --shots '" + (root_ / "shots").string() +
            "' >/dev/null 2>'" + (root_ / "errors.txt").string() + "'";
        const int status = std::system(command.c_str());
        // The value from system() is a wait status and not the exit code, so the 1 has to be
        // unpacked from it.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
        EXPECT_EQ(ReadWholeFile(root_ / "errors.txt"), c.Line(*this) + "\n");
        const PngPicture picture = ReadPngPicture(root_ / "shots" / "error.png");
        EXPECT_TRUE(picture.Pixels == expected.Pixels) << "another screen than an empty folder's";
        EXPECT_FALSE(fs::exists(UserFolder)) << "no other folder was played in";
    }
}

TEST_F(DataFolder, SaysWhyTheUsersFolderCannotBeMade) {
    fs::create_directories(UserFolder.parent_path());
    // A plain file takes the folder's name, so making the folder fails whatever rights the tester
    // has.
    WriteTextFile(UserFolder, "");
    try {
        Choose();
        ADD_FAILURE() << "a folder was chosen";
    } catch (const DataFolderError& error) {
        EXPECT_NE(std::string(error.what()).find("cannot make the folder"), std::string::npos)
            << error.what();
    }
}

} // namespace
} // namespace garmentia
