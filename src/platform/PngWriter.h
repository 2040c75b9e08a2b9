#pragma once
// Screenshots: a display's visible page, or any 0xRRGGBB picture, written as a PNG file.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/Display.h"

namespace garmentia {

// Returns an error number (PathFileAccessError when the file cannot be written).
int WritePng(const std::string& path, const std::vector<std::uint32_t>& rgb, int width, int height);
// The same into a file the caller opened and closes.
int WritePngStream(std::FILE* file, const std::vector<std::uint32_t>& rgb, int width, int height);
int WriteVisiblePagePng(const std::string& path, const Display& display);

} // namespace garmentia
