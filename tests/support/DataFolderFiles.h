#pragma once
// The committed data folder copied into an in-memory file layer, so a test or benchmark can
// rewrite, delete or break the game's files without touching the real ones.
#include <filesystem>

#include "support/FailingFileLayer.h"
#include "support/Paths.h"
#include "support/WholeFile.h"

namespace garmentia {

inline void CopyDataFolder(FailingFileLayer& files) {
    for (const auto& entry : std::filesystem::directory_iterator(DataDir()))
        files.Files[entry.path().filename().string()] = ReadWholeFile(entry.path());
}

} // namespace garmentia
