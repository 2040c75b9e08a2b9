#include <gtest/gtest.h>

#include <png.h>

#include "platform/Errors.h"
#include "platform/PngWriter.h"
#include "support/Paths.h"

using namespace garmentia;

namespace {

std::vector<std::uint32_t> ReadPngRgb(const std::string& path, int& width, int& height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return {};
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    std::vector<std::uint32_t> rgb;
    for (std::size_t i = 0; i + 2 < bytes.size(); i += 3)
        rgb.push_back(std::uint32_t{bytes[i]} << 16 | std::uint32_t{bytes[i + 1]} << 8 |
                      bytes[i + 2]);
    return rgb;
}

} // namespace

TEST(PngWriter, VisiblePageRoundTripsThroughThePalette) {
    Display display;
    display.SetGraphicsMode(1, 0);
    display.SetPoint({5, 5}, 6); // drawn on the hidden page: not in the screenshot
    display.SetGraphicsMode(0, 0);
    display.SetPoint({0, 0}, 6);
    display.SetPoint({639, 349}, 15);
    const std::string path = (BinaryDir() / "png_writer_test.png").string();
    ASSERT_EQ(WriteVisiblePagePng(path, display), NoError);

    int width = 0, height = 0;
    const std::vector<std::uint32_t> rgb = ReadPngRgb(path, width, height);
    ASSERT_EQ(width, 640);
    ASSERT_EQ(height, 350);
    EXPECT_EQ(rgb[0], 0xAA5500u) << "attribute 6 is brown by default";
    EXPECT_EQ(rgb[5 * 640 + 5], 0u);
    EXPECT_EQ(rgb.back(), 0xFFFFFFu);
}

TEST(PngWriter, ReportsUnwritablePathsAndShortBuffers) {
    EXPECT_EQ(WritePng("/nonexistent-dir/x.png", std::vector<std::uint32_t>(4), 2, 2),
              PathFileAccessError);
    EXPECT_EQ(WritePng((BinaryDir() / "short.png").string(), std::vector<std::uint32_t>(3), 2, 2),
              IllegalFunctionCall);
}
