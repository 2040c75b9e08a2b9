/*
 * Writes pictures as PNG files and checks the pixels read back and the error codes returned. A
 * Display is drawn on, WriteVisiblePagePng saves its visible page, and ReadPngPicture yields
 * 0xRRGGBB values row by row from the top left. WritePng is called directly for the failures.
 */
#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "platform/PngWriter.h"
#include "support/Paths.h"
#include "support/PngPixels.h"

using namespace garmentia;

TEST(PngWriter, VisiblePageRoundTripsThroughThePalette) {
    Display display;
    display.SetGraphicsMode(1, 0);
    display.SetPoint({5, 5}, 6); // drawn on the hidden page: not in the screenshot
    display.SetGraphicsMode(0, 0);
    display.SetPoint({0, 0}, 6);
    display.SetPoint(Display::LastPoint, 15);
    const std::string path = (BinaryDir() / "png_writer_test.png").string();
    ASSERT_EQ(WriteVisiblePagePng(path, display), NoError);

    const PngPicture picture = ReadPngPicture(path);
    ASSERT_EQ(picture.Width, 640);
    ASSERT_EQ(picture.Height, 350);
    const std::vector<std::uint32_t>& rgb = picture.Pixels;
    EXPECT_EQ(rgb[0], 0xAA5500u) << "attribute 6 is brown by default";
    EXPECT_EQ(rgb[5 * 640 + 5], 0u);
    EXPECT_EQ(rgb.back(), 0xFFFFFFu);
}

TEST(PngWriter, ReportsUnwritablePathsAndShortBuffers) {
    // A 2 x 2 picture needs four pixels: four here leave the path as the only fault, while three
    // below fail in a folder that can be written.
    EXPECT_EQ(WritePng("/nonexistent-dir/x.png", std::vector<std::uint32_t>(4), 2, 2),
              PathFileAccessError);
    EXPECT_EQ(WritePng((BinaryDir() / "short.png").string(), std::vector<std::uint32_t>(3), 2, 2),
              IllegalFunctionCall);
}
