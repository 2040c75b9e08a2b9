#pragma once
// Screenshots: a display's visible page, or any 0xRRGGBB picture, written as a PNG file.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Display.h"

namespace garmentia {

// Returns an error number (PathFileAccessError when the file cannot be written).
int WritePng(const std::string& path, const std::vector<std::uint32_t>& rgb, int width, int height);
// The same file's bytes, for a caller that writes them itself; empty when the picture
// cannot be encoded.
std::string EncodePng(const std::vector<std::uint32_t>& rgb, int width, int height);
int WriteVisiblePagePng(const std::string& path, const Display& display);

} // namespace garmentia
