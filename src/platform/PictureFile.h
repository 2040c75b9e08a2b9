#pragma once
// The picture on view kept as a PNG file: 4:3 as the window shows it, at twice the 640x480
// size, sharp (every screen pixel a block of whole output pixels). A file is never
// overwritten: a name already taken gets "-2", "-3", ... before its extension. A picture
// appears under its name only once whole, as the game's files are rewritten.
#include <filesystem>
#include <string>

#include "platform/Display.h"

namespace garmentia {

inline constexpr int SavedPictureWidth = 1280, SavedPictureHeight = 960;

// The visible page as SavedPictureWidth x SavedPictureHeight 0xRRGGBB pixels.
std::vector<std::uint32_t> RenderSavedPicture(const Display& display);

// Writes the visible page into `folder` (made when needed) as `stem`.png, or the first free
// `stem`-N.png. Returns an error number (nothing is left under the name); `written` names
// the file on success.
int SavePictureFile(const Display& display, const std::filesystem::path& folder,
                    const std::string& stem, std::filesystem::path& written);

// What the player is told beside the picture after SavePictureFile returned `error`:
// "Picture saved: NAME.png" with the file's name, or "Picture not saved: " and the reason.
std::string PictureNotice(int error, const std::filesystem::path& written);

} // namespace garmentia
