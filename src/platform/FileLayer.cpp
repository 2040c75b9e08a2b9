#include "platform/FileLayer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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

int ReadDescriptor(int descriptor, std::string& contents) {
    std::string data;
    char buffer[1 << 16];
    for (;;) {
        ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return ErrorFromErrno(errno);
        if (got == 0) break;
        data.append(buffer, static_cast<std::size_t>(got));
    }
    contents = std::move(data);
    return NoError;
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

// A replaced file keeps its permissions; a new one gets the usual ones less the umask.
mode_t ModeForTarget(const std::string& target) {
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) return existing.st_mode & 07777;
    mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

// Writes the temporary file completely and renames it over the target.
int CommitThroughTemporary(const std::string& target, std::string_view contents) {
    std::string temporary = target + ".XXXXXX";
    int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) return errno == ENOENT ? PathNotFound : ErrorFromErrno(errno);
    int error = ::fchmod(descriptor, ModeForTarget(target)) == 0 ? NoError : ErrorFromErrno(errno);
    if (error == NoError) error = WriteDescriptor(descriptor, contents);
    if (::close(descriptor) != 0 && error == NoError) error = ErrorFromErrno(errno);
    if (error == NoError && ::rename(temporary.c_str(), target.c_str()) != 0) {
        error = ErrorFromErrno(errno);
    }
    if (error != NoError) ::unlink(temporary.c_str());
    return error;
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

DirectoryFileLayer::DirectoryFileLayer(std::string folder) : folder_(std::move(folder)) {}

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

int DirectoryFileLayer::ReadWhole(std::string_view name, std::string& contents) {
    std::string path;
    if (int error = ResolvePath(name, path)) return error;
    int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return ErrorFromErrno(errno);
    int error = ReadDescriptor(descriptor, contents);
    ::close(descriptor);
    return error;
}

int DirectoryFileLayer::WriteWholeAtomically(std::string_view name, std::string_view contents) {
    std::string path;
    if (int error = ResolvePath(name, path)) return error;
    return CommitThroughTemporary(path, contents);
}

int DirectoryFileLayer::Remove(std::string_view name) {
    std::string path;
    if (int error = ResolvePath(name, path)) return error;
    return ::unlink(path.c_str()) == 0 ? NoError : ErrorFromErrno(errno);
}

} // namespace garmentia
