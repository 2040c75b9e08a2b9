/*
 * Lays out and draws the notice as a pixel image, words the notice for a saved picture and picks
 * the factor to enlarge it by. RenderOverlay shortens the lines first, sizes the box from what is
 * left and only then draws, so each glyph falls inside the image. The functions share no state.
 */
#include "platform/NoticeOverlay.h"

#include <algorithm>

#include "platform/Font8x8.h"

namespace garmentia {
namespace {

constexpr int GlyphSize = 8;
constexpr int Margin = 4, LineGap = 3;
constexpr std::uint32_t Box = 0xE0000000, FirstLine = 0xFFFFFF55, OtherLines = 0xFFFFFFFF;
// The letters' height as a share of the picture's width: a 640-pixel picture shows them
// twice the game's size.
constexpr int PictureWidthPerScale = 320;
// The overlay leaves a tenth of the picture's width free beside it at most.
constexpr int WidthShareOfTenths = 9;

// Keeps the total at OverlayColumns: a line of 60 characters becomes three dots and its last 53.
std::string Shortened(const std::string& line) {
    if (line.size() <= OverlayColumns) return line;
    return "..." + line.substr(line.size() - (OverlayColumns - 3));
}

// Sets only the lit pixels, bit 7 being the leftmost, and leaves the box colour between them.
// Nothing is clipped here, so the caller must pass a place where the whole glyph fits.
void DrawGlyph(OverlayImage& image, int left, int top, unsigned char code, std::uint32_t colour) {
    for (int y = 0; y < GlyphSize; ++y) {
        const std::uint8_t bits = Font8x8[code][y];
        for (int x = 0; x < GlyphSize; ++x) {
            if (((bits << x) & 0x80) == 0) continue;
            image.Argb[static_cast<std::size_t>((top + y) * image.Width + left + x)] = colour;
        }
    }
}

} // namespace

OverlayImage RenderOverlay(const std::vector<std::string>& lines) {
    std::vector<std::string> shown;
    std::size_t columns = 0;
    for (const std::string& line : lines) {
        shown.push_back(Shortened(line));
        columns = std::max(columns, shown.back().size());
    }
    OverlayImage image;
    const int count = static_cast<int>(shown.size());
    image.Width = 2 * Margin + static_cast<int>(columns) * GlyphSize;
    // Gaps stand only between lines, and the max keeps an empty list from subtracting one. Two
    // lines, the longer of 20 characters, give 168 by 27 pixels.
    image.Height = 2 * Margin + count * GlyphSize + std::max(0, count - 1) * LineGap;
    image.Argb.assign(static_cast<std::size_t>(image.Width * image.Height), Box);
    for (int row = 0; row < count; ++row) {
        const std::string& line = shown[static_cast<std::size_t>(row)];
        // Each line centred in the box.
        const int left = (image.Width - static_cast<int>(line.size()) * GlyphSize) / 2;
        const int top = Margin + row * (GlyphSize + LineGap);
        for (std::size_t at = 0; at < line.size(); ++at)
            DrawGlyph(image, left + static_cast<int>(at) * GlyphSize, top,
                      static_cast<unsigned char>(line[at]), row == 0 ? FirstLine : OtherLines);
    }
    return image;
}

std::vector<std::string> PictureSavedLines(const std::filesystem::path& written,
                                           const std::string& home) {
    std::string folder = written.parent_path().string();
    // The home folder must end at a path separator or at the folder's own end, or /home/ab would
    // be taken as lying in /home/a. A home of "/" is left out so that the root is not shown as
    // "~".
    if (!home.empty() && home != "/" && folder.starts_with(home) &&
        (folder.size() == home.size() || folder[home.size()] == '/'))
        folder = "~" + folder.substr(home.size());
    return {"Picture saved", "in " + folder};
}

// A 1920-pixel picture wants 6; an overlay 168 wide would fit 10 times, so 6 stands, while one 456
// wide fits 3 times and gets 3. The result is at least 1, even where the overlay does not fit.
int OverlayScale(int overlayWidth, int pictureWidth) {
    const int wanted = pictureWidth / PictureWidthPerScale;
    const int fitting =
        overlayWidth > 0 ? pictureWidth * WidthShareOfTenths / 10 / overlayWidth : 1;
    return std::max(1, std::min(wanted, fitting));
}

} // namespace garmentia
