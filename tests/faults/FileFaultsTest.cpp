// Faults of real files under a whole game: the folder lives on a small file system of its
// own, which the case fills, makes read-only or pins a file of. The player takes the G
// figure, opens the jackets and gets the jacket whose import waits beside JACKET.DWG.
// Whatever the fault, JACKET.DWG is the old complete file or the new complete file, the
// import goes only once its drawing is in JACKET.DWG, the game says what went wrong and
// plays on, and once the fault is mended the next run merges the import after all.
// Mounting needs root: a developer's tests, run as themselves, mount in a user and mount
// namespace of their own where the machine allows one, and are skipped, saying why, where it
// does not.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/JacketScript.h"
#include "support/Paths.h"
#include "support/WholeFile.h"

namespace garmentia {
namespace {

namespace fs = std::filesystem;

const std::string Import = "JACKET2A.DWG";
const std::string ImportText =
    "Import header\r\n3,2,500,250,\"Spare\",\"Spare\"\r\n-80,0,4,15,20,30,-30,-30,<END>\r\n";
// A flashed message takes the first key after it, so "W" is given twice.
std::string GetTheJacket() {
    return JacketScript() + "key w\nwait 3\nkey w\nwait 3\nend\n";
}

bool Shell(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

bool WriteProcFile(const char* path, const std::string& text) {
    std::ofstream file(path);
    return static_cast<bool>(file << text << std::flush);
}

// Moves this process (a case runs alone in its own) into a user namespace in which it is
// root, and a mount namespace of that namespace, whose mounts the machine's never see and
// which end with the process. Returns why it could not ("" when it did).
std::string EnterMountNamespace() {
    const std::string user = std::to_string(geteuid()), group = std::to_string(getegid());
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return std::string("no user and mount namespace may be made here: ") + std::strerror(errno);
    // The group map may be written only once the namespace may no longer change groups.
    if (!WriteProcFile("/proc/self/setgroups", "deny") ||
        !WriteProcFile("/proc/self/uid_map", "0 " + user + " 1") ||
        !WriteProcFile("/proc/self/gid_map", "0 " + group + " 1"))
        return "the user namespace's ids could not be mapped";
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return std::string("the namespace's mounts could not be made private: ") +
               std::strerror(errno);
    return "";
}

// Mount points made for a case, taken down again when it ends.
class Mounts {
  public:
    ~Mounts() {
        for (auto point = points_.rbegin(); point != points_.rend(); ++point)
            Shell("umount -l '" + *point + "'");
    }
    bool Mount(const std::string& options, const std::string& source, const fs::path& at) {
        if (!Shell("mount " + options + " '" + source + "' '" + at.string() + "'")) return false;
        points_.push_back(at.string());
        return true;
    }
    bool Unmount(const fs::path& at) {
        if (!Shell("umount '" + at.string() + "'")) return false;
        std::erase(points_, at.string());
        return true;
    }

  private:
    std::vector<std::string> points_;
};

// A game folder on a tmpfs of its own, holding the data and the import.
struct FaultyFolder {
    GameRun Run;
    Mounts Mounted;
    std::vector<std::string> Messages; // every message the game flashed, in order

    explicit FaultyFolder(const std::string& name) : Run(name) {
        Run.OnStep = [this](ScreenServices&, double) {
            const std::string& text = Run.State().MessageText;
            if (!text.empty() && (Messages.empty() || Messages.back() != text))
                Messages.push_back(text);
        };
    }
    // Returns why the folder cannot be mounted here ("" once it is ready).
    std::string Prepare() {
        Shell("umount -l '" + Run.Folder.string() + "'"); // left by a killed earlier run
        if (!MountFolder()) {
            const std::string refused = EnterMountNamespace();
            if (!refused.empty()) return "this machine may not mount a tmpfs, and " + refused;
            if (!MountFolder())
                return "this machine may not mount a tmpfs, not even in a namespace of its own";
        }
        fs::copy(DataDir(), Run.Folder);
        Run.Write(Import, ImportText);
        return "";
    }
    bool MountFolder() { return Mounted.Mount("-t tmpfs -o size=2m", "tmpfs", Run.Folder); }
    void Play() {
        Messages.clear();
        Run.Play(GetTheJacket(), {"quiet"});
    }
};

// JACKET.DWG as a run without faults leaves it. Each case plays it in a folder of its own:
// ctest runs the cases side by side.
std::string MergedJacketFile(const std::string& caseName) {
    GameRun run("FaultsReference" + caseName);
    run.Write(Import, ImportText);
    run.Play(GetTheJacket(), {"quiet"});
    EXPECT_FALSE(fs::exists(run.Folder / Import));
    return ReadWholeFile(run.Folder / "JACKET.DWG");
}

struct FaultCase {
    const char* Name;
    // Sets the fault up in the prepared folder; false when this machine cannot.
    std::function<bool(FaultyFolder&)> Inflict;
    std::function<bool(FaultyFolder&)> Mend;
    const char* Message;
    bool Merged; // JACKET.DWG is the new file
    friend void PrintTo(const FaultCase& fault, std::ostream* out) { *out << fault.Name; }
};

bool FillTheDisk(FaultyFolder& folder) {
    std::ofstream filler(folder.Run.Folder / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())))
        filler.flush();
    return true;
}

const FaultCase Cases[] = {
    {"DiskFull", FillTheDisk,
     [](FaultyFolder& folder) { return fs::remove(folder.Run.Folder / "filler"); },
     "< JACKET.DWG not saved: Disk full - imports kept! >", false},
    {"ReadOnlyFolder",
     [](FaultyFolder& folder) {
         return folder.Mounted.Mount("-o remount,ro", "tmpfs", folder.Run.Folder);
     },
     [](FaultyFolder& folder) {
         return Shell("mount -o remount,rw tmpfs '" + folder.Run.Folder.string() + "'");
     },
     "< JACKET.DWG not saved: Permission denied - imports kept! >", false},
    // A file bound onto itself is busy: it cannot be unlinked, the folder stays writable.
    {"ImportCannotBeDeleted",
     [](FaultyFolder& folder) {
         const fs::path import = folder.Run.Folder / Import;
         return folder.Mounted.Mount("--bind", import.string(), import);
     },
     [](FaultyFolder& folder) { return folder.Mounted.Unmount(folder.Run.Folder / Import); },
     "< JACKET2A.DWG saved, not deleted: Path/File access error! >", true},
};

class FileFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(FileFaults, KeepOldOrNewFileAndTheImportUntilSafeSayWhyAndPlayOn) {
    const FaultCase& fault = GetParam();
    const std::string merged = MergedJacketFile(fault.Name);
    FaultyFolder folder(std::string("Fault") + fault.Name);
    const fs::path jacket = folder.Run.Folder / "JACKET.DWG";
    const std::string refused = folder.Prepare();
    if (!refused.empty()) GTEST_SKIP() << refused;
    const std::string old = ReadWholeFile(jacket);
    ASSERT_NE(old, merged);
    if (!fault.Inflict(folder)) GTEST_SKIP() << "this machine cannot set the fault up";

    folder.Play();
    EXPECT_EQ(folder.Run.ExitStatus, 0) << folder.Run.Errors;
    EXPECT_EQ(folder.Run.State().GWorn.Count, 1) << "the jacket is on all the same";
    EXPECT_EQ(folder.Run.State().OpenCompartment, 0) << "the redraw after the fault ran";
    EXPECT_EQ(folder.Messages, std::vector<std::string>{fault.Message});
    EXPECT_EQ(ReadWholeFile(jacket), fault.Merged ? merged : old);
    EXPECT_TRUE(fs::exists(folder.Run.Folder / Import));
    EXPECT_EQ(ReadWholeFile(folder.Run.Folder / Import), ImportText);

    ASSERT_TRUE(fault.Mend(folder));
    folder.Play();
    EXPECT_EQ(folder.Messages, std::vector<std::string>{});
    EXPECT_EQ(ReadWholeFile(jacket), merged);
    EXPECT_FALSE(fs::exists(folder.Run.Folder / Import));
}

INSTANTIATE_TEST_SUITE_P(Faults, FileFaults, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<FaultCase>& info) {
                             return std::string(info.param.Name);
                         });

} // namespace
} // namespace garmentia
