#pragma once
// A whole file's bytes, for tests, benchmarks and fuzz replays that look at what was written
// or read a fixture. It goes through the game's own file layer; a file that cannot be read
// throws, so a check never passes on an empty string that stands for a missing file.
//
//   EXPECT_EQ(ReadWholeFile(run.Folder / "JACKET.DWG"), merged);
#include <filesystem>
#include <string>

namespace garmentia {

std::string ReadWholeFile(const std::filesystem::path& path);

} // namespace garmentia
