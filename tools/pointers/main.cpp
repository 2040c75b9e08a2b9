// pointers DATA_FOLDER OUTPUT_FOLDER: compiles the pointer image file GARMCSR.GRH from the
// pointer pictures and the figure drawing files in DATA_FOLDER.
#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "SheetFile.h"
#include "platform/Errors.h"
#include "platform/UnattendedBackend.h"
#include "shell/GameState.h"

// Renders the eight portraits one after another, composes them with the pointers into one file and
// prints its path. Every stage draws on the same screen, so each portrait is copied into the array
// before the next is drawn, and composing comes last because it clears the page. Returns 2 for
// wrong arguments and 1 when a drawing or the output fails.
int main(int argc, char** argv) {
    using namespace garmentia;
    if (argc != 3) {
        std::cerr << "usage: pointers DATA_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    UnattendedScreen unattended(argv[1]);
    ScreenServices& services = unattended.Services;
    GameState state;
    std::array<pointers::Portrait, 8> portraits{};
    for (std::size_t icon = 0; icon < portraits.size(); ++icon) {
        const std::string file = pointers::IconFigureFile(static_cast<int>(icon));
        if (int error = pointers::RenderPortrait(state, services, file, portraits[icon])) {
            std::cerr << "pointers: " << file << ": " << ErrorReport(error) << "\n";
            return 1;
        }
    }
    const std::string bytes = pointers::ComposePointerFile(services.Screen, portraits);
    const std::filesystem::path output = std::filesystem::path(argv[2]) / PointerImageFile;
    // The stream creates a file but no folders, so this comes before it is opened.
    std::filesystem::create_directories(argv[2]);
    std::ofstream out(output, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so the test below also catches a late write error.
    out.close();
    if (!out) {
        std::cerr << "pointers: cannot write " << output << "\n";
        return 1;
    }
    std::cout << output.string() << "\n";
    return 0;
}
