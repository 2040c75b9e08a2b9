/*
 * Saves the visible page as a PNG under a name not yet taken. SavePictureFile makes the folder,
 * renders the picture once, then tries candidate names until one can be created, and WriteAndClose
 * fills that file. System errors met on the way are turned into the game's error numbers by
 * ErrorNumberOf, which PictureNotice can put into words.
 */
#include "platform/PictureFile.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "platform/Errors.h"
#include "platform/PictureLayout.h"
#include "platform/PngWriter.h"

namespace garmentia {
namespace {

constexpr int MaxNameTries = 1000;

int ErrorNumberOf(int systemError) {
    switch (systemError) {
    case ENOSPC:
    case EDQUOT:
        return DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return PermissionDenied;
    case ENOENT:
    case ENOTDIR:
        return PathNotFound;
    default:
        return PathFileAccessError;
    }
}

// Attempt 1 gives "stem.png", attempt 2 "stem-2.png"; there is no "-1".
std::filesystem::path CandidateName(const std::filesystem::path& folder, const std::string& stem,
                                    int attempt) {
    const std::string suffix = attempt == 1 ? "" : "-" + std::to_string(attempt);
    return folder / (stem + suffix + ".png");
}

// Writes the whole file and closes it; the error number of the first failing step.
int WriteAndClose(std::FILE* file, const std::vector<std::uint32_t>& rgb) {
    bool done = WritePngStream(file, rgb, SavedPictureWidth, SavedPictureHeight) == NoError &&
                std::fflush(file) == 0;
    // errno is read before fclose, which could overwrite it with another value.
    int failure = done ? 0 : errno;
    // The file is closed whatever happened before. A failing close counts as well, since buffered
    // data may be reported lost only then, but it does not replace an earlier error.
    if (std::fclose(file) != 0 && done) {
        done = false;
        failure = errno;
    }
    return done ? NoError : ErrorNumberOf(failure);
}

} // namespace

std::vector<std::uint32_t> RenderSavedPicture(const Display& display) {
    std::vector<std::uint32_t> screen;
    display.RenderVisibleRgb(screen);
    const PictureRect picture = FitPicture(SavedPictureWidth, SavedPictureHeight);
    std::vector<std::uint32_t> saved;
    saved.reserve(static_cast<std::size_t>(SavedPictureWidth) * SavedPictureHeight);
    for (int y = 0; y < SavedPictureHeight; ++y) {
        for (int x = 0; x < SavedPictureWidth; ++x) {
            // Goes from output pixel to screen pixel, so each output pixel gets exactly one value,
            // in row order: (x, y) lands at index y * 1280 + x.
            const Point at = ScreenPointAt(picture, x, y);
            saved.push_back(screen[static_cast<std::size_t>(at.Y * Display::Width + at.X)]);
        }
    }
    return saved;
}

int SavePictureFile(const Display& display, const std::filesystem::path& folder,
                    const std::string& stem, std::filesystem::path& written) {
    std::error_code made;
    // A folder that already exists is no error here.
    std::filesystem::create_directories(folder, made);
    if (made) return ErrorNumberOf(made.value());
    const std::vector<std::uint32_t> picture = RenderSavedPicture(display);
    for (int attempt = 1; attempt <= MaxNameTries; ++attempt) {
        const std::filesystem::path path = CandidateName(folder, stem, attempt);
        // "x": the file is made here or not at all, so no picture is ever overwritten.
        std::FILE* file = std::fopen(path.c_str(), "wbx");
        // Only a taken name leads to the next try; any other failure, such as a denied permission,
        // would meet the next name too and ends the search.
        if (!file && errno == EEXIST) continue;
        if (!file) return ErrorNumberOf(errno);
        if (const int error = WriteAndClose(file, picture); error != NoError) {
            // The error code overload does not throw, and its result is ignored so that the caller
            // learns why the write failed.
            std::filesystem::remove(path, made);
            return error;
        }
        written = path;
        return NoError;
    }
    // All 1000 names were taken.
    return PathFileAccessError;
}

std::string PictureNotice(int error, const std::filesystem::path& written) {
    if (error != NoError) return "Picture not saved: " + ErrorReport(error);
    return "Picture saved: " + written.filename().string();
}

} // namespace garmentia
