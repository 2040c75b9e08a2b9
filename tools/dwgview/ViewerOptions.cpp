/*
 * Turns the command line into a ViewerOptions, or into the usage text when it does not fit.
 * ParseViewerOptions walks the arguments once and hands each option with its value to TakeOption,
 * which uses ParseNumber for the numeric ones. Files are not looked at here, so a missing one
 * shows up only later.
 */
#include "ViewerOptions.h"

#include <charconv>
#include <string_view>

namespace garmentia {
namespace {

constexpr const char* Usage =
    "usage: dwgview [--figure-x -32768..32767] [--palette GARMENT.PAL] [--under FIGURE.DWG]\n"
    "               [--item 0-9 | --all] DRAWING.DWG OUT.PNG\n"
    "Without --item or --all the drawing is read as a figure drawing file.\n"
    "Without --palette, GARMENT.PAL beside the drawing or in data/ gives palette and tiles.\n"
    "Exits 1 when something could not be read or written (the picture shows what could).\n";

// The whole text must be a number: "12x", "+5" and an empty text are refused, "-5" is accepted.
bool ParseNumber(std::string_view text, int& value) {
    const char* end = text.data() + text.size();
    auto [rest, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && rest == end;
}

// False covers an unknown name as well as a bad value. FigureX may already be overwritten by then,
// which does no harm because the caller drops the options.
bool TakeOption(ViewerOptions& options, std::string_view name, std::string_view value) {
    int number = 0;
    // Positions are 16-bit numbers added to it: within that range nothing can overflow.
    if (name == "--figure-x")
        return ParseNumber(value, options.FigureX) && options.FigureX >= -32768 &&
               options.FigureX <= 32767;
    if (name == "--palette")
        options.PaletteFile = value;
    else if (name == "--under")
        options.UnderFigure = value;
    else if (name == "--item" && ParseNumber(value, number) && number >= 0 && number <= 9)
        options.Item = number;
    else
        return false;
    return true;
}

} // namespace

std::optional<ViewerOptions> ParseViewerOptions(int argc, char** argv, std::string& problem) {
    ViewerOptions options;
    std::string positional[2];
    int positionals = 0;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument == "--all") {
            options.AllItems = true;
        } else if (argument.starts_with("--")) {
            // The bound is tested first, so an option at the very end never reads past the
            // arguments.
            if (index + 1 >= argc || !TakeOption(options, argument, argv[index + 1])) {
                problem = Usage;
                return std::nullopt;
            }
            // Steps over the value, which would otherwise count as a file name.
            ++index;
        } else if (positionals < 2) {
            positional[positionals++] = argument;
        } else {
            // A third name sets the count to 3 and further ones leave it there, so the array is
            // never overrun and the check below fails.
            positionals = 3;
        }
    }
    if (positionals != 2 || (options.AllItems && options.Item)) {
        problem = Usage;
        return std::nullopt;
    }
    options.DrawingFile = positional[0];
    options.PngFile = positional[1];
    return options;
}

} // namespace garmentia
