#pragma once
// Whole-file access to the current directory. Names match without regard to letter case.
// Only regular files are read (a FIFO or a device named like a data file is refused rather
// than waited on), and no file larger than LargestFileBytes: beyond it a read error.
// Writes are atomic: the data goes to a file beside the target, which is renamed into place
// only when it was written completely and the folder is synced afterwards, so a failure or a
// power cut never loses what was there. A target that is a symbolic link is rewritten where
// the link points. Temporary files left by a killed rewrite are removed by the next rewrite
// of the same file. Tests substitute a layer that fails on demand.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace garmentia {

// Far above any real data file of the game; what is larger is not one of them.
inline constexpr std::size_t LargestFileBytes = std::size_t{16} << 20;

// What tells one version of a file from another without reading it.
struct FileStamp {
    std::uintmax_t Bytes = 0;
    std::int64_t ChangedNanoseconds = 0;
    std::uintmax_t Identity = 0; // the file itself: a file put in its place is another
    bool operator==(const FileStamp&) const = default;
};

class FileLayer {
  public:
    virtual ~FileLayer() = default;
    // 0 and the file's bytes, or an error number (FileNotFound, BadFileName,
    // PathFileAccessError for what is not a regular file, DeviceIoError above the bound, ...).
    virtual int ReadWhole(std::string_view name, std::string& contents) = 0;
    virtual int WriteWholeAtomically(std::string_view name, std::string_view contents) = 0;
    virtual int Remove(std::string_view name) = 0;
    // The stamp of an existing file; none when it is missing or the layer cannot tell.
    virtual std::optional<FileStamp> StampOf(std::string_view) { return std::nullopt; }
    // Makes what runs until UnlockFolder one step for every game using the same folder
    // (another waits at its own LockFolder). PathFileAccessError, as for a file another
    // program has locked, when another game held it too long.
    // A layer that only one game can use at a time has nothing to lock.
    virtual int LockFolder() { return 0; }
    virtual void UnlockFolder() {}
};

// Holds the folder's lock for its lifetime; Error() is LockFolder's answer.
class FolderLock {
  public:
    explicit FolderLock(FileLayer& layer) : layer_(layer), error_(layer.LockFolder()) {}
    ~FolderLock() {
        if (error_ == 0) layer_.UnlockFolder();
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    int Error() const { return error_; }

  private:
    FileLayer& layer_;
    int error_;
};

// Reads the file at `path` as a FileLayer reads a data file, with a bound of the caller's
// (for the inputs that are not data files, such as a recorded script).
int ReadRegularFile(const std::string& path, std::string& contents, std::size_t largestBytes);

// Makes the file `path` (taken as given, without a case search) hold `contents`, never
// replacing an entry already there: as for a rewrite, the data goes through a temporary
// beside it and appears under its name only once whole, so a kill or a full disk never
// leaves a cut file there. FileAlreadyExists when the name is taken.
int CreateWholeFile(const std::string& path, std::string_view contents);

// File names as the game compares them: ASCII letters without regard to case.
std::string FoldedFileName(std::string_view name);
bool SameFileName(std::string_view first, std::string_view second);

// The real directory (the current one unless a folder is given). A name holding a path
// separator or ".." is taken as given, relative to the folder, without a case search.
// Its folder lock is an advisory lock on the folder itself, so no file of the game's is
// needed for it; a game waits up to lockWaitMilliseconds for another to finish.
class DirectoryFileLayer final : public FileLayer {
  public:
    static constexpr int FolderLockWaitMilliseconds = 20000;
    explicit DirectoryFileLayer(std::string folder = ".",
                                int lockWaitMilliseconds = FolderLockWaitMilliseconds);
    ~DirectoryFileLayer() override;
    DirectoryFileLayer(const DirectoryFileLayer&) = delete;
    DirectoryFileLayer& operator=(const DirectoryFileLayer&) = delete;
    int ReadWhole(std::string_view name, std::string& contents) override;
    int WriteWholeAtomically(std::string_view name, std::string_view contents) override;
    int Remove(std::string_view name) override;
    std::optional<FileStamp> StampOf(std::string_view name) override;
    int LockFolder() override;
    void UnlockFolder() override;
    // The existing entry whose name equals `name` ignoring case, if any; an exact match
    // wins over others, then the first in name order.
    std::optional<std::string> FindEntry(std::string_view name) const;

  private:
    // The path a name stands for, or an error number for a name that cannot be a file.
    int ResolvePath(std::string_view name, std::string& path) const;

    std::string folder_;
    int lockWaitMilliseconds_;
    int lockDescriptor_ = -1;
};

} // namespace garmentia
