#include <iostream>
#include <string>
#include <vector>

#include "shell/Game.h"
#include "shell/Options.h"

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
    // The window backend is not there yet: every run is headless for now.
    return RunProgram(options, std::cerr);
}
