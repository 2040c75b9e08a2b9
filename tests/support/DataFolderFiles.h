#pragma once
// The committed data folder copied into an in-memory file layer, so a test or benchmark can
// rewrite, delete or break the game's files without touching the real ones.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/FailingFileLayer.h"

namespace garmentia {

inline void CopyDataFolder(FailingFileLayer& files) {
    const std::filesystem::path folder = std::filesystem::path(GARMENTIA_SOURCE_DIR) / "data";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream contents;
        contents << in.rdbuf();
        files.Files[entry.path().filename().string()] = contents.str();
    }
}

} // namespace garmentia
