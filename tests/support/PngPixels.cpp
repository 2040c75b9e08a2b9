/*
 * Decodes a PNG with libpng's simplified interface into one integer per pixel. Width and height
 * are set only after decoding succeeds, so either failure returns the empty picture.
 */
#include "support/PngPixels.h"

#include <png.h>

namespace garmentia {

PngPicture ReadPngPicture(const std::filesystem::path& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    PngPicture picture;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return picture;
    // Must precede PNG_IMAGE_SIZE, which depends on the format: three bytes per pixel here.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return picture;
    picture.Width = static_cast<int>(image.width);
    picture.Height = static_cast<int>(image.height);
    for (std::size_t i = 0; i + 2 < bytes.size(); i += 3)
        picture.Pixels.push_back(std::uint32_t{bytes[i]} << 16 | std::uint32_t{bytes[i + 1]} << 8 |
                                 bytes[i + 2]);
    return picture;
}

} // namespace garmentia
