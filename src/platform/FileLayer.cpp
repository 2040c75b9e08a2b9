#include "platform/FileLayer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "platform/Errors.h"

namespace garmentia {
namespace {

char FoldLetter(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// The error number the game understands for a failed system call.
int ErrorFromErrno(int systemError) {
    switch (systemError) {
    case ENOENT:
        return FileNotFound;
    case ENOTDIR:
        return PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
        return PermissionDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return DiskFull;
    case EISDIR:
    case EBUSY:
    case ETXTBSY:
    case ENOTEMPTY:
    case EEXIST:
    case ELOOP:
        return PathFileAccessError;
    case ENAMETOOLONG:
    case EINVAL:
        return BadFileName;
    default:
        return DeviceIoError;
    }
}

bool TakenAsGiven(std::string_view name) {
    return name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos ||
           name.find("..") != std::string_view::npos;
}

// Reads to the end, but never more than largestBytes.
int ReadDescriptor(int descriptor, std::string& contents, std::size_t largestBytes) {
    std::string data;
    char buffer[1 << 16];
    for (;;) {
        ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return ErrorFromErrno(errno);
        if (got == 0) break;
        if (data.size() + static_cast<std::size_t>(got) > largestBytes) return DeviceIoError;
        data.append(buffer, static_cast<std::size_t>(got));
    }
    contents = std::move(data);
    return NoError;
}

// Opening without blocking lets a FIFO be refused instead of waiting for a writer forever;
// for a regular file the flag changes nothing.
int OpenRegularFile(const std::string& path, int& descriptor, std::size_t largestBytes) {
    descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return ErrorFromErrno(errno);
    struct stat status {};
    int error = ::fstat(descriptor, &status) == 0 ? NoError : ErrorFromErrno(errno);
    if (error == NoError && !S_ISREG(status.st_mode)) error = PathFileAccessError;
    if (error == NoError && static_cast<std::uintmax_t>(status.st_size) > largestBytes)
        error = DeviceIoError;
    if (error != NoError) ::close(descriptor);
    return error;
}

int WriteDescriptor(int descriptor, std::string_view contents) {
    while (!contents.empty()) {
        ssize_t put = ::write(descriptor, contents.data(), contents.size());
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) return ErrorFromErrno(errno);
        contents.remove_prefix(static_cast<std::size_t>(put));
    }
    return ::fsync(descriptor) == 0 ? NoError : ErrorFromErrno(errno);
}

// A replaced file keeps its permissions; a new one gets the usual ones less the umask, but
// always stays readable and writable by its owner: the game reads back what it wrote, and
// the page's libc starts with a umask of 0777.
mode_t ModeForTarget(const std::string& target) {
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) return existing.st_mode & 07777;
    mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>((0666 & ~mask) | 0600);
}

// The file a path finally names, following symbolic links the way the system would.
int FollowLinks(std::string path, std::string& target) {
    constexpr int MostLinks = 40;
    for (int hop = 0; hop < MostLinks; ++hop) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) {
            target = path;
            return NoError;
        }
        std::filesystem::path link = std::filesystem::read_symlink(path, error);
        if (error) return ErrorFromErrno(error.value());
        path = link.is_absolute() ? link.string()
                                  : (std::filesystem::path(path).parent_path() / link).string();
    }
    return PathFileAccessError;
}

// The temporaries of one target are hidden entries named after it, so that neither a case
// search nor a player's own files can be taken for them.
std::filesystem::path TemporaryPrefix(const std::filesystem::path& target) {
    return target.parent_path() / ("." + target.filename().string() + ".new-");
}
constexpr std::size_t TemporarySuffixLength = 6; // mkstemp's XXXXXX

// A writer holds a lock on its temporary until the rename, so an unlocked one was left by
// a rewrite that died.
void RemoveStaleTemporaries(const std::filesystem::path& target) {
    const std::string prefix = TemporaryPrefix(target).filename().string();
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() != prefix.size() + TemporarySuffixLength || name.rfind(prefix, 0) != 0)
            continue;
        int descriptor =
            ::open(entry.path().c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (descriptor < 0) continue;
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) ::unlink(entry.path().c_str());
        ::close(descriptor);
    }
}

// The rename is only durable once the folder's entry is on the disk.
int SyncFolder(const std::filesystem::path& target) {
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return ErrorFromErrno(errno);
    // Some file systems cannot sync a folder at all; there is nothing more to do there.
    int error = ::fsync(descriptor) == 0 || errno == EINVAL ? NoError : ErrorFromErrno(errno);
    ::close(descriptor);
    return error;
}

int RenameOver(const std::string& temporary, const std::string& target) {
    return ::rename(temporary.c_str(), target.c_str()) == 0 ? NoError : ErrorFromErrno(errno);
}

// A hard link is made only where no entry has the name, in one step. Where the file system
// has no hard links (FAT, the browser's), the name is checked and then renamed to: another
// writer could only slip in between on such a disk, and never with a cut file.
int LinkAsNew(const std::string& temporary, const std::string& target) {
    if (::link(temporary.c_str(), target.c_str()) == 0) {
        ::unlink(temporary.c_str());
        return NoError;
    }
    if (errno == EEXIST) return FileAlreadyExists;
    struct stat existing {};
    if (::lstat(target.c_str(), &existing) == 0) return FileAlreadyExists;
    return RenameOver(temporary, target);
}

using CommitStep = int (*)(const std::string& temporary, const std::string& target);

// Writes the temporary file completely and commits it to the target's name while still
// holding its lock.
int CommitThroughTemporary(const std::string& target, std::string_view contents,
                           CommitStep commit) {
    std::string temporary = TemporaryPrefix(target).string() + "XXXXXX";
    int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) return errno == ENOENT ? PathNotFound : ErrorFromErrno(errno);
    int error = ::flock(descriptor, LOCK_EX) == 0 ? NoError : ErrorFromErrno(errno);
    if (error == NoError)
        error = ::fchmod(descriptor, ModeForTarget(target)) == 0 ? NoError : ErrorFromErrno(errno);
    if (error == NoError) error = WriteDescriptor(descriptor, contents);
    if (error == NoError) error = commit(temporary, target);
    if (error != NoError) ::unlink(temporary.c_str());
    if (::close(descriptor) != 0 && error == NoError) error = ErrorFromErrno(errno);
    return error == NoError ? SyncFolder(target) : error;
}

} // namespace

std::string FoldedFileName(std::string_view name) {
    std::string folded(name);
    std::transform(folded.begin(), folded.end(), folded.begin(), FoldLetter);
    return folded;
}

bool SameFileName(std::string_view first, std::string_view second) {
    return first.size() == second.size() &&
           std::equal(first.begin(), first.end(), second.begin(),
                      [](char a, char b) { return FoldLetter(a) == FoldLetter(b); });
}

DirectoryFileLayer::DirectoryFileLayer(std::string folder, int lockWaitMilliseconds)
    : folder_(std::move(folder)), lockWaitMilliseconds_(lockWaitMilliseconds) {}

DirectoryFileLayer::~DirectoryFileLayer() {
    UnlockFolder();
}

std::optional<std::string> DirectoryFileLayer::FindEntry(std::string_view name) const {
    std::optional<std::string> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        std::string entryName = entry.path().filename().string();
        if (entryName == name) return entryName;
        if (SameFileName(entryName, name) && (!found || entryName < *found)) found = entryName;
    }
    return found;
}

int DirectoryFileLayer::ResolvePath(std::string_view name, std::string& path) const {
    if (name.empty() || name.find('\0') != std::string_view::npos) return BadFileName;
    std::filesystem::path folder(folder_);
    if (TakenAsGiven(name)) {
        path = (folder / std::filesystem::path(name)).string();
        return NoError;
    }
    std::optional<std::string> entry = FindEntry(name);
    path = (folder / (entry ? *entry : std::string(name))).string();
    return NoError;
}

int ReadRegularFile(const std::string& path, std::string& contents, std::size_t largestBytes) {
    int descriptor = -1;
    if (int error = OpenRegularFile(path, descriptor, largestBytes)) return error;
    int error = ReadDescriptor(descriptor, contents, largestBytes);
    ::close(descriptor);
    return error;
}

int DirectoryFileLayer::ReadWhole(std::string_view name, std::string& contents) {
    std::string path;
    if (int error = ResolvePath(name, path)) return error;
    return ReadRegularFile(path, contents, LargestFileBytes);
}

int DirectoryFileLayer::WriteWholeAtomically(std::string_view name, std::string_view contents) {
    std::string path;
    if (int error = ResolvePath(name, path)) return error;
    std::string target;
    if (int error = FollowLinks(path, target)) return error;
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode))
        return PathFileAccessError;
    RemoveStaleTemporaries(target);
    return CommitThroughTemporary(target, contents, RenameOver);
}

int CreateWholeFile(const std::string& path, std::string_view contents) {
    if (path.empty() || path.find('\0') != std::string::npos) return BadFileName;
    // Before the name is tried: a writer killed after its link leaves its temporary beside a
    // whole file, and the next writer of that name may find it taken.
    RemoveStaleTemporaries(path);
    struct stat existing {};
    if (::lstat(path.c_str(), &existing) == 0) return FileAlreadyExists;
    return CommitThroughTemporary(path, contents, LinkAsNew);
}

std::optional<FileStamp> DirectoryFileLayer::StampOf(std::string_view name) {
    std::string path;
    struct stat status {};
    if (ResolvePath(name, path) != NoError || ::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return FileStamp{static_cast<std::uintmax_t>(status.st_size),
                     std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec,
                     static_cast<std::uintmax_t>(status.st_ino)};
}

// The lock is polled rather than waited on, so a game stuck on a dead disk cannot hold
// another forever. Where the folder cannot be locked at all (no such locks on its file
// system) the game goes on unlocked, as it would with the folder to itself.
int DirectoryFileLayer::LockFolder() {
    if (lockDescriptor_ >= 0) return NoError;
    const int descriptor = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return NoError;
    constexpr int PollMilliseconds = 10;
    for (int waited = 0;; waited += PollMilliseconds) {
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) break;
        if (errno != EWOULDBLOCK && errno != EINTR) {
            ::close(descriptor);
            return NoError;
        }
        if (waited >= lockWaitMilliseconds_) {
            ::close(descriptor);
            return PathFileAccessError;
        }
        ::poll(nullptr, 0, PollMilliseconds);
    }
    lockDescriptor_ = descriptor;
    return NoError;
}

void DirectoryFileLayer::UnlockFolder() {
    if (lockDescriptor_ < 0) return;
    ::close(lockDescriptor_); // closing the only descriptor of the lock releases it
    lockDescriptor_ = -1;
}

int DirectoryFileLayer::Remove(std::string_view name) {
    std::string path;
    if (int error = ResolvePath(name, path)) return error;
    return ::unlink(path.c_str()) == 0 ? NoError : ErrorFromErrno(errno);
}

} // namespace garmentia
