#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <unistd.h>

#include "shell/DataFolder.h"
#include "support/WholeFile.h"

namespace garmentia {
namespace {

namespace fs = std::filesystem;

// A start outside any data folder: an installed data folder of three files, an empty
// current folder and a home folder.
class DataFolder : public ::testing::Test {
  public:
    void SetUp() override {
        fs::remove_all(root_);
        fs::create_directories(Installed);
        fs::create_directories(Current);
        fs::create_directories(Home);
        Write(Installed / "GARMENT.DAT", "closet");
        Write(Installed / "HATS.DWG", "installed hats");
        Write(Installed / "GARMCSR.GRH", "pointers");
    }
    void TearDown() override { fs::remove_all(root_); }

    static void Write(const fs::path& path, const std::string& contents) {
        std::ofstream(path, std::ios::binary) << contents;
    }
    static std::string Entries(const fs::path& folder) {
        std::map<std::string, std::string> sorted;
        for (const auto& entry : fs::directory_iterator(folder))
            sorted[entry.path().filename().string()] = ReadWholeFile(entry.path());
        std::string names;
        for (const auto& [name, contents] : sorted)
            names += name + "=" + contents + ";";
        return names;
    }

    fs::path Choose() {
        return ChooseDataFolder(Current, Installed, [this](const char* name) -> const char* {
            const auto found = Environment.find(name);
            return found == Environment.end() ? nullptr : found->second.c_str();
        });
    }

    const fs::path root_ = fs::temp_directory_path() /
                           ("garmentia-datafolder-" + std::to_string(::getpid()) + "-" +
                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    const fs::path Installed = root_ / "usr" / "share" / "garmentia";
    const fs::path Current = root_ / "elsewhere";
    const fs::path Home = root_ / "home";
    const fs::path UserFolder = Home / ".local" / "share" / "garmentia";
    std::map<std::string, std::string> Environment{{"HOME", Home.string()}};
};

TEST_F(DataFolder, AFolderHoldingTheClosetDataInAnyCaseIsPlayedWhereItIs) {
    Write(Current / "garment.dat", "my own closet");
    EXPECT_EQ(Choose(), Current);
    EXPECT_FALSE(fs::exists(Home / ".local")) << "the user's folder is left alone";
}

TEST_F(DataFolder, TheFirstStartElsewhereCopiesTheInstalledDataIntoTheUsersFolder) {
    EXPECT_EQ(Choose(), UserFolder);
    EXPECT_EQ(Entries(UserFolder),
              "GARMCSR.GRH=pointers;GARMENT.DAT=closet;HATS.DWG=installed hats;");
    EXPECT_EQ(Entries(Current), "") << "nothing is written where the game was started";
}

TEST_F(DataFolder, LaterStartsKeepThePlayersFilesAndRestoreOnlyWhatIsMissing) {
    Choose();
    // The game rewrote the hats (here under another letter case) and an import waits.
    fs::remove(UserFolder / "HATS.DWG");
    Write(UserFolder / "hats.dwg", "merged hats");
    Write(UserFolder / "HATS4A.DWG", "import");
    fs::remove(UserFolder / "GARMCSR.GRH");
    EXPECT_EQ(Choose(), UserFolder);
    EXPECT_EQ(Entries(UserFolder),
              "GARMCSR.GRH=pointers;GARMENT.DAT=closet;HATS4A.DWG=import;hats.dwg=merged hats;");
}

TEST_F(DataFolder, AFirstFillCutShortIsFinishedByTheNextStart) {
    fs::create_directories(UserFolder);
    Write(UserFolder / "HATS.DWG", "installed hats");
    Write(UserFolder / ".GARMCSR.GRH.copy", "poin"); // a copy that died half-way
    EXPECT_EQ(Choose(), UserFolder);
    EXPECT_EQ(Entries(UserFolder),
              "GARMCSR.GRH=pointers;GARMENT.DAT=closet;HATS.DWG=installed hats;");
}

TEST_F(DataFolder, CopiesOfReadOnlyInstalledFilesCanBeRewritten) {
    fs::permissions(Installed / "HATS.DWG", fs::perms::owner_read | fs::perms::group_read);
    Choose();
    EXPECT_NE(fs::status(UserFolder / "HATS.DWG").permissions() & fs::perms::owner_write,
              fs::perms::none);
}

TEST_F(DataFolder, TheUsersFolderFollowsTheDesktopsDataHome) {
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
    EXPECT_EQ(InstalledDataFolder("/usr/local/bin/garmentia"), "/usr/local/share/garmentia");
    EXPECT_EQ(InstalledDataFolder("/tmp/stage/opt/g/bin/../bin/garmentia"),
              "/tmp/stage/opt/g/share/garmentia");
}

TEST_F(DataFolder, SaysWhyNoFolderCanBePlayedIn) {
    const struct {
        const char* Case;
        std::function<void(DataFolder&)> Prepare;
        const char* Expected; // part of the message
    } cases[] = {
        {"no home", [](DataFolder& t) { t.Environment.clear(); }, "neither XDG_DATA_HOME nor HOME"},
        {"no installed data", [](DataFolder& t) { fs::remove_all(t.Installed); },
         "no installed data in"},
        {"a file where the folder goes",
         [](DataFolder& t) {
             fs::create_directories(t.UserFolder.parent_path());
             Write(t.UserFolder, "");
         },
         "cannot make the folder"},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        Environment = {{"HOME", Home.string()}};
        c.Prepare(*this);
        try {
            Choose();
            ADD_FAILURE() << c.Case << ": a folder was chosen";
        } catch (const DataFolderError& error) {
            EXPECT_NE(std::string(error.what()).find(c.Expected), std::string::npos)
                << c.Case << ": " << error.what();
        }
    }
}

} // namespace
} // namespace garmentia
