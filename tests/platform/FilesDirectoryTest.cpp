/*
 * Runs the file layer against a real temporary folder and checks both the error codes and what is
 * left on disk. The layer finds a plain name whatever its case, and it rewrites a file through a
 * temporary one that is renamed over the target. Tests therefore set up entries directly, call the
 * layer, and then look at the folder itself for changed names, lost links or leftover temporaries.
 * The folder lock, file stamps and the creation of new files are covered at the end.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Errors.h"
#include "platform/FileLayer.h"

using namespace garmentia;
namespace fs = std::filesystem;

namespace {

// Gives each test an empty folder of its own. The process id and the test's name are part of the
// path, so tests running at the same time do not share files.
class FilesDirectory : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("garmentia-files-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed may have left a folder under the same process id, so it is emptied
        // before use.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    void Place(const std::string& name, const std::string& contents) {
        // The stream is a temporary that closes at the end of this statement, so the contents are
        // on file when Place returns.
        std::ofstream(folder_ / name, std::ios::binary) << contents;
    }
    std::string Entries() const {
        std::string names;
        // The iterator's order is unspecified, so comparing the result with a fixed string works
        // for at most one entry. Names that begin with a dot are listed too, which lets a leftover
        // temporary show up.
        for (const auto& entry : fs::directory_iterator(folder_)) {
            names += entry.path().filename().string() + ";";
        }
        return names;
    }

    fs::path folder_;
};

TEST_F(FilesDirectory, NamesMatchIgnoringCaseAndPreferAnExactMatch) {
    Place("Purses.dwg", "purses");
    // These two names need a file system that tells case apart; otherwise the second would
    // overwrite the first.
    Place("a.txt", "lower");
    Place("A.TXT", "upper");
    DirectoryFileLayer layer(folder_.string());
    std::string contents;
    EXPECT_EQ(layer.ReadWhole("PURSES.DWG", contents), NoError);
    EXPECT_EQ(contents, "purses");
    EXPECT_EQ(layer.ReadWhole("a.txt", contents), NoError);
    EXPECT_EQ(contents, "lower");
    EXPECT_EQ(layer.ReadWhole("A.TXT", contents), NoError);
    EXPECT_EQ(contents, "upper");
    EXPECT_EQ(layer.ReadWhole("HATS.DWG", contents), FileNotFound);
    EXPECT_EQ(layer.ReadWhole("", contents), BadFileName);
}

TEST_F(FilesDirectory, ANameWithAPathIsTakenAsGiven) {
    fs::create_directories(folder_ / "sub");
    Place("sub/file.txt", "inside");
    DirectoryFileLayer layer(folder_.string());
    std::string contents;
    EXPECT_EQ(layer.ReadWhole("sub/file.txt", contents), NoError);
    EXPECT_EQ(contents, "inside");
    // Case is ignored for plain names but not for names with a path, so this differs from the file
    // above and is not found.
    EXPECT_EQ(layer.ReadWhole("sub/FILE.TXT", contents), FileNotFound);
    EXPECT_EQ(layer.ReadWhole("sub/../sub/file.txt", contents), NoError);
}

TEST_F(FilesDirectory, RewriteReplacesTheEntryWhateverItsCase) {
    Place("purses.dwg", "old");
    DirectoryFileLayer layer(folder_.string());
    EXPECT_EQ(layer.WriteWholeAtomically("PURSES.DWG", "new"), NoError);
    // The entry keeps its old spelling. A second entry named PURSES.DWG would make later lookups
    // depend on the case asked for.
    EXPECT_EQ(Entries(), "purses.dwg;");
    std::string contents;
    EXPECT_EQ(layer.ReadWhole("PURSES.DWG", contents), NoError);
    EXPECT_EQ(contents, "new");
    EXPECT_EQ(layer.WriteWholeAtomically("NEW.DWG", std::string(100000, 'x')), NoError);
    EXPECT_EQ(fs::file_size(folder_ / "NEW.DWG"), 100000u);
}

TEST_F(FilesDirectory, AFailedRewriteLeavesNoTemporaryFileBehind) {
    // A directory in the target's place makes the final rename fail after the data was
    // written; the write must report it and clean up.
    fs::create_directories(folder_ / "HATS.DWG" / "inner");
    DirectoryFileLayer layer(folder_.string());
    // The exact code is left open; what matters is that the failure is reported and the directory
    // survives.
    EXPECT_NE(layer.WriteWholeAtomically("HATS.DWG", "data"), NoError);
    EXPECT_EQ(Entries(), "HATS.DWG;");
    EXPECT_TRUE(fs::is_directory(folder_ / "HATS.DWG" / "inner"));

    DirectoryFileLayer missingFolder((folder_ / "absent").string());
    EXPECT_EQ(missingFolder.WriteWholeAtomically("HATS.DWG", "data"), PathNotFound);
}

TEST_F(FilesDirectory, RemoveIgnoresCaseAndReportsAMissingFile) {
    Place("Hose__4A.dwg", "x");
    DirectoryFileLayer layer(folder_.string());
    EXPECT_EQ(layer.Remove("HOSE__4A.DWG"), NoError);
    EXPECT_EQ(Entries(), "");
    EXPECT_EQ(layer.Remove("HOSE__4A.DWG"), FileNotFound);
}

TEST_F(FilesDirectory, OnlyRegularFilesAreReadAndNoneAboveTheBound) {
    // Neither may hang or eat memory: a FIFO has no writer, /dev/zero never ends.
    ASSERT_EQ(::mkfifo((folder_ / "PURSES.DWG").c_str(), 0600), 0);
    // The layer has to judge what the link leads to, here a device, and not the link itself.
    fs::create_symlink("/dev/zero", folder_ / "HATS.DWG");
    fs::create_directories(folder_ / "COATS.DWG");
    { std::ofstream big(folder_ / "BIG.DWG", std::ios::binary); }
    // Growing the file by its size alone writes no data. LargestFileBytes itself is still accepted
    // and one byte more is refused.
    fs::resize_file(folder_ / "BIG.DWG", LargestFileBytes + 1);
    { std::ofstream edge(folder_ / "EDGE.DWG", std::ios::binary); }
    fs::resize_file(folder_ / "EDGE.DWG", LargestFileBytes);
    DirectoryFileLayer layer(folder_.string());
    // A known value, to show that failed reads leave the caller's string alone.
    std::string contents = "kept";
    EXPECT_EQ(layer.ReadWhole("PURSES.DWG", contents), PathFileAccessError);
    EXPECT_EQ(layer.ReadWhole("HATS.DWG", contents), PathFileAccessError);
    EXPECT_EQ(layer.ReadWhole("COATS.DWG", contents), PathFileAccessError);
    EXPECT_EQ(layer.ReadWhole("BIG.DWG", contents), DeviceIoError);
    EXPECT_EQ(contents, "kept");
    EXPECT_EQ(layer.ReadWhole("EDGE.DWG", contents), NoError);
    EXPECT_EQ(contents.size(), LargestFileBytes);
    // A rewrite does not replace them either.
    EXPECT_EQ(layer.WriteWholeAtomically("PURSES.DWG", "x"), PathFileAccessError);
    EXPECT_EQ(layer.WriteWholeAtomically("HATS.DWG", "x"), PathFileAccessError);
}

TEST_F(FilesDirectory, ARewriteRemovesTheStaleTemporariesOfThatFileOnly) {
    // A temporary is named after its target: a dot, the file name, ".new-" and a suffix. The four
    // entries differ in just one respect each from what may be removed.
    Place(".PURSES.DWG.new-a1B2c3", "left by a killed rewrite");
    Place(".PURSES.DWG.new-inuse1", "another rewrite in progress");
    Place(".HATS.DWG.new-a1B2c3", "another file's");
    Place("PURSES.DWG.backup", "the player's own");
    const int inUse = ::open((folder_ / ".PURSES.DWG.new-inuse1").c_str(), O_RDONLY);
    ASSERT_GE(inUse, 0);
    // A held lock marks a temporary as in use. flock belongs to the open file description, so this
    // descriptor keeps the layer out even though both are in one process.
    ASSERT_EQ(::flock(inUse, LOCK_EX), 0);
    DirectoryFileLayer layer(folder_.string());
    EXPECT_EQ(layer.WriteWholeAtomically("PURSES.DWG", "new"), NoError);
    ::close(inUse);
    EXPECT_FALSE(fs::exists(folder_ / ".PURSES.DWG.new-a1B2c3"));
    EXPECT_TRUE(fs::exists(folder_ / ".PURSES.DWG.new-inuse1"));
    EXPECT_TRUE(fs::exists(folder_ / ".HATS.DWG.new-a1B2c3"));
    EXPECT_TRUE(fs::exists(folder_ / "PURSES.DWG.backup"));
}

TEST_F(FilesDirectory, ALinkedFileIsRewrittenWhereTheLinkPoints) {
    fs::create_directories(folder_ / "store");
    Place("store/purses.real", "old");
    fs::create_symlink("store/purses.real", folder_ / "PURSES.DWG");
    // Two links in a row: CHAIN.DWG leads to PURSES.DWG, which leads to store/purses.real. The
    // rewrite has to reach the last one, since a rename over either link would replace it with a
    // plain file.
    fs::create_symlink("PURSES.DWG", folder_ / "CHAIN.DWG");
    fs::create_symlink("store/hats.real", folder_ / "HATS.DWG"); // dangling
    DirectoryFileLayer layer(folder_.string());
    EXPECT_EQ(layer.WriteWholeAtomically("CHAIN.DWG", "new"), NoError);
    EXPECT_TRUE(fs::is_symlink(folder_ / "PURSES.DWG"));
    EXPECT_TRUE(fs::is_symlink(folder_ / "CHAIN.DWG"));
    std::string contents;
    EXPECT_EQ(layer.ReadWhole("PURSES.DWG", contents), NoError);
    EXPECT_EQ(contents, "new");
    // The link's target does not exist yet, so the write creates store/hats.real and leaves the
    // link in place.
    EXPECT_EQ(layer.WriteWholeAtomically("HATS.DWG", "hats"), NoError);
    EXPECT_TRUE(fs::is_symlink(folder_ / "HATS.DWG"));
    EXPECT_EQ(layer.ReadWhole("HATS.DWG", contents), NoError);
    EXPECT_EQ(contents, "hats");

    // A link to itself has no end, so following it must stop with an error.
    fs::create_symlink("LOOP.DWG", folder_ / "LOOP.DWG");
    EXPECT_EQ(layer.WriteWholeAtomically("LOOP.DWG", "x"), PathFileAccessError);
}

// The folder's lock keeps out every other holder, another game's layer as much as a second
// layer of this one, no longer than the wait it is given; it leaves no file behind.
TEST_F(FilesDirectory, TheFolderLockKeepsOutOthersUntilItIsReleased) {
    DirectoryFileLayer first(folder_.string()), second(folder_.string(), 50);
    {
        // Held until the closing brace, where the destructor releases it and lets the second layer
        // in.
        const FolderLock held(first);
        EXPECT_EQ(held.Error(), NoError);
        // This lock is a temporary that ends with the statement. The second layer was given a wait
        // of 50, after which it reports the error.
        EXPECT_EQ(FolderLock(second).Error(), PathFileAccessError);
    }
    const FolderLock now(second);
    EXPECT_EQ(now.Error(), NoError);
    EXPECT_EQ(Entries(), "");
}

// A stamp tells versions of a file apart without reading it: a rewrite, even of the same
// size, is another version, and a missing file has none.
TEST_F(FilesDirectory, AStampChangesWithTheFile) {
    DirectoryFileLayer layer(folder_.string());
    EXPECT_FALSE(layer.StampOf("HATS.DWG").has_value());
    Place("HATS.DWG", "one");
    const std::optional<FileStamp> before = layer.StampOf("hats.dwg");
    ASSERT_TRUE(before.has_value());
    EXPECT_EQ(before->Bytes, 3u);
    // An untouched file gives an equal stamp, whichever case the name is asked in.
    EXPECT_EQ(layer.StampOf("HATS.DWG"), before);
    // "two" is as long as "one", so the size alone could not tell the versions apart.
    EXPECT_EQ(layer.WriteWholeAtomically("HATS.DWG", "two"), NoError);
    EXPECT_NE(layer.StampOf("HATS.DWG"), before);
}

} // namespace

// New files (the pictures) never replace an entry, not even a dangling link, and leave
// nothing of their own beside them: the stale temporary of a killed writer goes too.
TEST_F(FilesDirectory, ANewFileNeverReplacesAnEntryAndLeavesNoTemporary) {
    Place("taken.png", "the player's picture");
    // fs::exists follows links and would call this name free, so the check has to be on the entry
    // itself.
    fs::create_symlink("nowhere", folder_ / "dangling.png");
    Place(".new.png.new-a1B2c3", "left by a killed save");
    EXPECT_EQ(CreateWholeFile((folder_ / "new.png").string(), "whole"), NoError);
    EXPECT_EQ(CreateWholeFile((folder_ / "taken.png").string(), "other"), FileAlreadyExists);
    EXPECT_EQ(CreateWholeFile((folder_ / "dangling.png").string(), "other"), FileAlreadyExists);
    EXPECT_EQ(CreateWholeFile((folder_ / "no-folder" / "a.png").string(), "x"), PathNotFound);
    EXPECT_FALSE(fs::exists(folder_ / ".new.png.new-a1B2c3"));
    // The three are taken.png, dangling.png and new.png; the count includes the link even though
    // it leads nowhere.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 3);
    std::ifstream taken(folder_ / "taken.png"), made(folder_ / "new.png");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(taken), {}), "the player's picture");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(made), {}), "whole");
}
