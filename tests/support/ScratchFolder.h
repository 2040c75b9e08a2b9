#pragma once
// A folder of a unit test's own under the system's temporary folder, named by the process
// and the running test: empty when the test begins, removed when it ends. With the helpers
// that fill such a folder and say what it holds. (For gtest tests only: it names the folder
// after the running test.)
//
//   const ScratchFolder scratch{"garmentia-stored"};
//   WriteTextFile(scratch.Root / "HATS.DWG", "hats");
//   EXPECT_EQ(FolderEntries(scratch.Root), "HATS.DWG=hats;");
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "support/WholeFile.h"

namespace garmentia {

class ScratchFolder {
  public:
    explicit ScratchFolder(const std::string& prefix)
        : Root(std::filesystem::temp_directory_path() /
               (prefix + "-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(Root);
        std::filesystem::create_directories(Root);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(Root, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path Root;
};

inline void WriteTextFile(const std::filesystem::path& path, const std::string& contents) {
    std::ofstream(path, std::ios::binary) << contents;
}

// "NAME=contents;" for every entry of `folder`, in name order.
inline std::string FolderEntries(const std::filesystem::path& folder) {
    std::map<std::string, std::string> sorted;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        sorted[entry.path().filename().string()] = ReadWholeFile(entry.path());
    std::string names;
    for (const auto& [name, contents] : sorted)
        names += name + "=" + contents + ";";
    return names;
}

} // namespace garmentia
