// The program's command line: the input's NUL-separated pieces are the arguments. They are
// either refused with a message or parsed, and the game's own command line formed from the
// words is in capitals.
#include <cctype>
#include <string>
#include <vector>

#include "FuzzRig.h"
#include "shell/Options.h"

using namespace garmentia;

namespace {

std::vector<std::string> Arguments(const std::string& input) {
    std::vector<std::string> arguments;
    std::size_t from = 0;
    for (std::size_t cut; (cut = input.find('\0', from)) != std::string::npos; from = cut + 1)
        arguments.push_back(input.substr(from, cut - from));
    if (from < input.size()) arguments.push_back(input.substr(from));
    return arguments;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Options options;
    try {
        options = ParseOptions(Arguments(InputText(data, size)));
    } catch (const OptionsError& error) {
        if (std::string(error.what()).empty()) Broken("a refusal says why");
        return 0;
    }
    if (options.Scale < 0 || options.Scale > 8) Broken("the scale is 0 or 1-8");
    const std::string line = options.CommandLine();
    for (const char character : line)
        if (std::islower(static_cast<unsigned char>(character)))
            Broken("the game's command line is in capitals");
    return 0;
}
