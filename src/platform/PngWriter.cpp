/*
 * Encodes 0xRRGGBB pixels as PNG through libpng's simplified interface, into a file or into
 * memory. Both ways check the pixel count with Fits first, since libpng is handed a bare pointer
 * and trusts the width and height, and then pack the colours into a PngPicture that lives as long
 * as the libpng calls.
 */
#include "platform/PngWriter.h"

#include <png.h>

#include "platform/Errors.h"

namespace garmentia {
namespace {

// The picture as libpng's simplified interface takes it: the image header and RGB bytes.
struct PngPicture {
    png_image Image{};
    std::vector<png_byte> Bytes;

    PngPicture(const std::vector<std::uint32_t>& rgb, int width, int height) {
        Bytes.reserve(rgb.size() * 3);
        for (const std::uint32_t colour : rgb) {
            // The casts keep the low eight bits, so 0x123456 becomes 0x12, 0x34, 0x56 and anything
            // above bit 23 is dropped.
            Bytes.push_back(static_cast<png_byte>(colour >> 16));
            Bytes.push_back(static_cast<png_byte>(colour >> 8));
            Bytes.push_back(static_cast<png_byte>(colour));
        }
        // libpng checks the version field, and the other fields must start as zero, which the
        // braces on Image see to.
        Image.version = PNG_IMAGE_VERSION;
        Image.width = static_cast<png_uint_32>(width);
        Image.height = static_cast<png_uint_32>(height);
        Image.format = PNG_FORMAT_RGB;
    }
    // The header can point to libpng's working state, which the destructor frees; a copy would
    // free it a second time.
    PngPicture(const PngPicture&) = delete;
    PngPicture& operator=(const PngPicture&) = delete;
    ~PngPicture() { png_image_free(&Image); }
};

bool Fits(const std::vector<std::uint32_t>& rgb, int width, int height) {
    // The signs are tested before the casts, as a negative size would turn into a huge one.
    // Surplus pixels are allowed and not written.
    return width > 0 && height > 0 &&
           rgb.size() >= static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

} // namespace

int WritePng(const std::string& path, const std::vector<std::uint32_t>& rgb, int width,
             int height) {
    if (!Fits(rgb, width, height)) return IllegalFunctionCall;
    PngPicture picture(rgb, width, height);
    // The stride is width * 3 because rows are packed with no padding. libpng returns zero on
    // failure.
    const int written = png_image_write_to_file(&picture.Image, path.c_str(), 0,
                                                picture.Bytes.data(), width * 3, nullptr);
    return written ? NoError : PathFileAccessError;
}

std::string EncodePng(const std::vector<std::uint32_t>& rgb, int width, int height) {
    if (!Fits(rgb, width, height)) return {};
    PngPicture picture(rgb, width, height);
    // The first call only measures; the second fills a buffer of that size.
    png_alloc_size_t size = 0;
    // With a null buffer libpng only stores the needed byte count in size.
    if (!png_image_write_to_memory(&picture.Image, nullptr, &size, 0, picture.Bytes.data(),
                                   width * 3, nullptr))
        return {};
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&picture.Image, bytes.data(), &size, 0, picture.Bytes.data(),
                                   width * 3, nullptr))
        return {};
    // The second call sets size to the bytes it really wrote, so the string is cut to that.
    bytes.resize(size);
    return bytes;
}

// The page is written at its own pixel size, without the 4:3 stretch.
int WriteVisiblePagePng(const std::string& path, const Display& display) {
    std::vector<std::uint32_t> rgb;
    display.RenderVisibleRgb(rgb);
    return WritePng(path, rgb, Display::Width, Display::Height);
}

} // namespace garmentia
