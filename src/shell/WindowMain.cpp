#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/SdlBackend.h"
#include "shell/DataFolder.h"
#include "shell/Game.h"
#include "shell/Options.h"

namespace {

int RunInWindow(const garmentia::Options& options) {
    using namespace garmentia;
    std::string failure;
    const std::unique_ptr<SdlBackend> backend = SdlBackend::Open(
        {options.Fullscreen, options.Scale, !options.NoAudio, !options.NoMouse}, failure);
    if (!backend) {
        std::cerr << "garmentia: " << failure << "\n";
        return 1;
    }
    return RunOnBackend(*backend, options, std::cerr);
}

// Paths of the command line count from where the program was started; the game itself then
// works in its data folder.
bool EnterGameFolder(garmentia::Options& options, const char* argumentZero) {
    using namespace garmentia;
    std::error_code error;
    const std::filesystem::path start = std::filesystem::current_path(error);
    if (!error) AnchorPaths(options, start);
    try {
        const DataFolderChoice choice = EnterDataFolder(argumentZero);
        // Without data the game still starts, to show its error screen; the terminal gets
        // the line that says where it looked.
        if (!choice.NoData.empty()) options.NoDataReport = "garmentia: " + choice.NoData;
    } catch (const DataFolderError& failure) {
        std::cerr << "garmentia: " << failure.what() << "\n";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    using namespace garmentia;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    Options options;
    try {
        options = ParseOptions(arguments);
    } catch (const OptionsError& error) {
        std::cerr << "garmentia: " << error.what() << "\n" << OptionsHelp();
        return 2;
    }
    if (options.Help) {
        std::cout << OptionsHelp();
        return 0;
    }
    if (options.Version) {
        std::cout << VersionLine() << "\n";
        return 0;
    }
    if (!options.Headless && !options.ScriptPath.empty()) {
        std::cerr << "garmentia: --script plays only with --headless\n";
        return 2;
    }
    if (!EnterGameFolder(options, argv[0])) return 1;
    if (options.Headless) return RunProgram(options, std::cerr);
    return RunInWindow(options);
}
