#include "platform/PngWriter.h"

#include <png.h>

#include "platform/Errors.h"

namespace garmentia {

int WritePng(const std::string& path, const std::vector<std::uint32_t>& rgb, int width,
             int height) {
    if (width <= 0 || height <= 0 ||
        rgb.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return IllegalFunctionCall;
    std::vector<png_byte> bytes;
    bytes.reserve(rgb.size() * 3);
    for (const std::uint32_t colour : rgb) {
        bytes.push_back(static_cast<png_byte>(colour >> 16));
        bytes.push_back(static_cast<png_byte>(colour >> 8));
        bytes.push_back(static_cast<png_byte>(colour));
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    const int written =
        png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), width * 3, nullptr);
    png_image_free(&image);
    return written ? NoError : PathFileAccessError;
}

int WriteVisiblePagePng(const std::string& path, const Display& display) {
    std::vector<std::uint32_t> rgb;
    display.RenderVisibleRgb(rgb);
    return WritePng(path, rgb, Display::Width, Display::Height);
}

} // namespace garmentia
