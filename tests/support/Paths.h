#pragma once
// Where the sources and the build tree are, for tests, benchmarks and fuzz replays: whole-game
// runs copy the data folder into folders of their own under the build tree. Only Paths.cpp
// knows the checkout's absolute paths, so every other file compiles the same in any checkout
// and the compiler cache serves them all.
#include <filesystem>

namespace garmentia {

std::filesystem::path SourceDir();
std::filesystem::path BinaryDir();
std::filesystem::path DataDir(); // the committed data folder, SourceDir() / "data"
// Where whole-game runs keep their folders: BinaryDir() / "game-runs", or GARMENTIA_TEST_RUNS
// when it is set (a test run by another user, who may not write into the build tree).
std::filesystem::path GameRunsDir();

} // namespace garmentia
