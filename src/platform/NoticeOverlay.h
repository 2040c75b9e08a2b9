#pragma once
// A few lines the window shows over the game's picture for a while, where a title alone
// is missed (in full screen nobody sees one): the game's own letters, light on a dark box,
// drawn by the window and never into the game's pages or its saved pictures.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace garmentia {

// Longer lines lose their start (a folder's end names it best): "..." stands for it.
inline constexpr std::size_t OverlayColumns = 56;

// One pixel a font pixel, 0xAARRGGBB, the first line in the game's yellow.
struct OverlayImage {
    int Width = 0, Height = 0;
    std::vector<std::uint32_t> Argb;
};

OverlayImage RenderOverlay(const std::vector<std::string>& lines);

// What the window says after the picture key saved `written`: "Picture saved" and its folder
// as the player knows it (the home folder as "~").
std::vector<std::string> PictureSavedLines(const std::filesystem::path& written,
                                           const std::string& home);

// The whole multiple of the overlay's pixels for a picture `pictureWidth` device pixels
// wide: large enough to read across a room, narrow enough to stay on the picture.
int OverlayScale(int overlayWidth, int pictureWidth);

} // namespace garmentia
