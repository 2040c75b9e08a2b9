// The page's stored folder across visits: the first start copies the shipped data, a later
// build's changed files replace only the copies the game never rewrote, and the player's
// rewritten files and imports are kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/FileLayer.h"

#include "platform/web/StoredFolder.h"
#include "support/ScratchFolder.h"

namespace garmentia {
namespace {

namespace fs = std::filesystem;

class StoredFolder : public ::testing::Test {
  public:
    void SetUp() override {
        fs::create_directories(Shipped);
        WriteTextFile(Shipped / "GARMENT.DAT", "closet 1");
        WriteTextFile(Shipped / "HATS.DWG", "hats 1");
        WriteTextFile(Shipped / "JACKET.DWG", "jackets 1");
    }
    FillOutcome Fill() { return FillStoredFolder(Shipped, Folder, Record); }

    const ScratchFolder scratch_{"garmentia-stored"};
    const fs::path Shipped = scratch_.Root / "shipped";
    const fs::path Folder = scratch_.Root / "stored" / "game";
    const fs::path Record = scratch_.Root / "stored" / "shipped-versions";
};

TEST_F(StoredFolder, TheFirstVisitCopiesTheShippedData) {
    EXPECT_EQ(Fill().Failure, "");
    EXPECT_EQ(FolderEntries(Folder), "GARMENT.DAT=closet 1;HATS.DWG=hats 1;JACKET.DWG=jackets 1;");
    EXPECT_EQ(Fill().Failure, "");
    EXPECT_EQ(FolderEntries(Folder), "GARMENT.DAT=closet 1;HATS.DWG=hats 1;JACKET.DWG=jackets 1;")
        << "a second start changes nothing";
}

TEST_F(StoredFolder, ANewerShippedFileReplacesOnlyACopyTheGameNeverRewrote) {
    ASSERT_EQ(Fill().Failure, "");
    // The game rewrote the jackets (merging an import, found under another letter case) and
    // another import waits; then a new build ships other hats and other jackets.
    fs::remove(Folder / "JACKET.DWG");
    WriteTextFile(Folder / "jacket.dwg", "merged jackets");
    WriteTextFile(Folder / "HATS__4A.DWG", "import");
    WriteTextFile(Shipped / "HATS.DWG", "hats 2");
    WriteTextFile(Shipped / "JACKET.DWG", "jackets 2");
    EXPECT_EQ(Fill().Failure, "");
    EXPECT_EQ(FolderEntries(Folder), "GARMENT.DAT=closet 1;HATS.DWG=hats 2;HATS__4A.DWG=import;"
                                     "jacket.dwg=merged jackets;");
    // A file lost from the folder comes back as the build now ships it.
    fs::remove(Folder / "GARMENT.DAT");
    WriteTextFile(Shipped / "GARMENT.DAT", "closet 3");
    EXPECT_EQ(Fill().Failure, "");
    EXPECT_EQ(FolderEntries(Folder), "GARMENT.DAT=closet 3;HATS.DWG=hats 2;HATS__4A.DWG=import;"
                                     "jacket.dwg=merged jackets;");
}

TEST_F(StoredFolder, WithoutARecordOnlyCopiesEqualToTheShippedFilesFollowLaterBuilds) {
    fs::create_directories(Folder);
    WriteTextFile(Folder / "HATS.DWG", "hats 1");
    WriteTextFile(Folder / "JACKET.DWG", "my jackets");
    WriteTextFile(Record, "not a record line\nzz HATS.DWG\n");
    ASSERT_EQ(Fill().Failure, "");
    WriteTextFile(Shipped / "HATS.DWG", "hats 2");
    WriteTextFile(Shipped / "JACKET.DWG", "jackets 2");
    EXPECT_EQ(Fill().Failure, "");
    EXPECT_EQ(FolderEntries(Folder), "GARMENT.DAT=closet 1;HATS.DWG=hats 2;JACKET.DWG=my jackets;");
}

// A copy the game can no longer read (grown past the read limit by merges, or something
// other than a file in its place) is never taken for missing: it is kept and named, also
// when a newer build ships that file, and its record still holds for a start that reads it.
TEST_F(StoredFolder, ACopyThatCannotBeReadIsKeptAndNamed) {
    const struct {
        const char* What;
        void (*Spoil)(const fs::path& copy);
        bool (*StillThere)(const fs::path& copy);
    } cases[] = {
        {"larger than the game reads",
         [](const fs::path& copy) { fs::resize_file(copy, LargestFileBytes + 1); },
         [](const fs::path& copy) { return fs::file_size(copy) == LargestFileBytes + 1; }},
        {"a folder in its place",
         [](const fs::path& copy) {
             fs::remove(copy);
             fs::create_directory(copy);
         },
         [](const fs::path& copy) { return fs::is_directory(copy); }},
    };
    for (const auto& spoiled : cases) {
        SCOPED_TRACE(spoiled.What);
        fs::remove_all(Folder);
        fs::remove(Record);
        WriteTextFile(Shipped / "JACKET.DWG", "jackets 1");
        ASSERT_EQ(Fill().Failure, "");
        spoiled.Spoil(Folder / "JACKET.DWG");
        for (const char* shippedJackets : {"jackets 1", "jackets 2"}) {
            WriteTextFile(Shipped / "JACKET.DWG", shippedJackets);
            const FillOutcome outcome = Fill();
            EXPECT_EQ(outcome.Failure, "");
            EXPECT_EQ(outcome.Unreadable, std::vector<std::string>{"JACKET.DWG"});
            EXPECT_TRUE(spoiled.StillThere(Folder / "JACKET.DWG"))
                << "replaced by the shipped file";
        }
        // Readable again as the copy of the first build, it follows the newer one.
        fs::remove_all(Folder / "JACKET.DWG");
        WriteTextFile(Folder / "JACKET.DWG", "jackets 1");
        EXPECT_TRUE(Fill().Unreadable.empty());
        EXPECT_EQ(FolderEntries(Folder),
                  "GARMENT.DAT=closet 1;HATS.DWG=hats 1;JACKET.DWG=jackets 2;");
    }
}

TEST_F(StoredFolder, AFolderThatCannotBeMadeIsSaidInOneLine) {
    fs::create_directories(Folder.parent_path());
    WriteTextFile(Folder, "a file in the way");
    EXPECT_EQ(Fill().Failure, "cannot make the stored folder " + Folder.string());
}

TEST_F(StoredFolder, TheDigestIsFixedAcrossBuilds) {
    EXPECT_EQ(ContentDigest(""), 0xcbf29ce484222325u);
    EXPECT_EQ(ContentDigest("a"), 0xaf63dc4c8601ec8cu);
    EXPECT_NE(ContentDigest("hats 1"), ContentDigest("hats 2"));
}

} // namespace
} // namespace garmentia
