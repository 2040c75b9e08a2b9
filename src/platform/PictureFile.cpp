/*
 * Saves the page on view as a PNG under a name no other file holds. SavePictureFile makes the
 * folder, has RenderSavedPicture enlarge the page, encodes it in memory, and only then tries
 * names, so a taken name costs one more create call and no new encoding. Failures come back as the
 * game's error numbers, which PictureNotice turns into the player's message.
 */
#include "platform/PictureFile.h"

#include <cerrno>
#include <system_error>

#include "platform/Errors.h"
#include "platform/FileLayer.h"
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

std::filesystem::path CandidateName(const std::filesystem::path& folder, const std::string& stem,
                                    int attempt) {
    // The first try has no number, so the names run stem.png, stem-2.png, stem-3.png.
    const std::string suffix = attempt == 1 ? "" : "-" + std::to_string(attempt);
    return folder / (stem + suffix + ".png");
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
            const Point at = ScreenPointAt(picture, x, y);
            // The screen is stored row by row. The last output pixel (1279, 959) maps to screen
            // pixel (639, 349), index 349 * 640 + 639 = 223999.
            saved.push_back(screen[static_cast<std::size_t>(at.Y * Display::Width + at.X)]);
        }
    }
    return saved;
}

int SavePictureFile(const Display& display, const std::filesystem::path& folder,
                    const std::string& stem, std::filesystem::path& written) {
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    // A folder that already exists sets no error here.
    if (made) return ErrorNumberOf(made.value());
    const std::string png =
        EncodePng(RenderSavedPicture(display), SavedPictureWidth, SavedPictureHeight);
    if (png.empty()) return OutOfMemory;
    for (int attempt = 1; attempt <= MaxNameTries; ++attempt) {
        const std::filesystem::path path = CandidateName(folder, stem, attempt);
        const int error = CreateWholeFile(path.string(), png);
        // CreateWholeFile's own refusal is the test for a taken name. Any other error ends the
        // search, as a new name would not cure a full disk.
        if (error == FileAlreadyExists) continue;
        if (error == NoError) written = path;
        return error;
    }
    // Reached only when every name up to stem-1000.png is taken.
    return PathFileAccessError;
}

std::string PictureNotice(int error, const std::filesystem::path& written) {
    if (error != NoError) return "Picture not saved: " + ErrorReport(error);
    return "Picture saved: " + written.filename().string();
}

} // namespace garmentia
