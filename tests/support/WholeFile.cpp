/*
 * Splits a path into folder and name, as the file layer wants them. The path is made absolute
 * first, since a bare file name has an empty parent.
 */
#include "support/WholeFile.h"

#include <stdexcept>

#include "platform/FileLayer.h"

namespace garmentia {

std::string ReadWholeFile(const std::filesystem::path& path) {
    const std::filesystem::path absolute = std::filesystem::absolute(path);
    std::string contents;
    DirectoryFileLayer folder(absolute.parent_path().string());
    if (const int error = folder.ReadWhole(absolute.filename().string(), contents))
        throw std::runtime_error("cannot read " + path.string() + " (error " +
                                 std::to_string(error) + ")");
    return contents;
}

} // namespace garmentia
