// Without libFuzzer, a fuzz target is a program that reads the files and folders named on
// its command line, each file once, through the target: the test suite replays the game's
// data and the inputs that once broke a reader, and a target that no longer builds against
// its reader stops the normal build instead of waiting for the next fuzzing run.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "support/WholeFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

// A folder that does not exist holds nothing (not every target has regression inputs yet).
std::vector<fs::path> InputsUnder(const fs::path& named) {
    std::error_code error;
    if (fs::is_regular_file(named, error)) return {named};
    std::vector<fs::path> inputs;
    if (!fs::is_directory(named, error)) return inputs;
    for (const fs::directory_entry& entry : fs::directory_iterator(named))
        if (entry.is_regular_file()) inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

bool Replay(const fs::path& input) {
    std::string bytes;
    try {
        bytes = garmentia::ReadWholeFile(input);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "replay: %s\n", error.what());
        return false;
    }
    std::fprintf(stderr, "replay: %s\n", input.c_str());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    int replayed = 0;
    for (int i = 1; i < argc; ++i) {
        for (const fs::path& input : InputsUnder(argv[i])) {
            if (!Replay(input)) return 1;
            ++replayed;
        }
    }
    std::printf("replayed %d inputs\n", replayed);
    // Nothing to replay means the paths are wrong, which must not pass as a clean run.
    return replayed > 0 ? 0 : 1;
}
