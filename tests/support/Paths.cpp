/*
 * Derives every folder from two paths compiled in as macros.
 */
#include "support/Paths.h"

#include <cstdlib>

namespace garmentia {

std::filesystem::path SourceDir() {
    return GARMENTIA_SOURCE_DIR;
}

std::filesystem::path BinaryDir() {
    return GARMENTIA_BINARY_DIR;
}

std::filesystem::path DataDir() {
    return SourceDir() / "data";
}

std::filesystem::path GameRunsDir() {
    const char* chosen = std::getenv("GARMENTIA_TEST_RUNS");
    // An empty value counts as unset; taken as a path, it would put run folders in the current
    // directory.
    return chosen != nullptr && *chosen != '\0' ? std::filesystem::path(chosen)
                                                : BinaryDir() / "game-runs";
}

} // namespace garmentia
