#pragma once
// A PNG file read back as what it shows, for tests that look at a written picture by its
// pixels rather than by the bytes libpng packed it into.
//
//   const PngPicture shot = ReadPngPicture(run.ShotsFolder / "closet.png");
//   EXPECT_EQ(shot.Pixels[y * shot.Width + x], 0xAA5500u);
#include <cstdint>
#include <filesystem>
#include <vector>

namespace garmentia {

struct PngPicture {
    int Width = 0, Height = 0;
    std::vector<std::uint32_t> Pixels; // 0xRRGGBB, row by row
};

// Empty (0 x 0) when the file cannot be read as a PNG.
PngPicture ReadPngPicture(const std::filesystem::path& path);

} // namespace garmentia
