/*
 * Both roots are compiled in as macros; the data folder follows from the source root.
 */
#include "support/Paths.h"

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

} // namespace garmentia
