// sheets DATA_FOLDER OUTPUT_FOLDER: renders every figure bare, every garment on every
// figure of its side and one fully dressed figure per character into PNG contact sheets,
// through the game's own drawing engine.
#include <filesystem>
#include <iostream>

#include "ClosetSheet.h"
#include "SheetCanvas.h"
#include "SheetPlan.h"
#include "platform/UnattendedBackend.h"

int main(int argc, char** argv) {
    using namespace garmentia;
    if (argc != 3) {
        std::cerr << "usage: sheets DATA_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path output = argv[2];
    std::filesystem::create_directories(output);
    UnattendedBackend backend{0.001};
    DirectoryFileLayer files(argv[1]);
    ScreenServices services(backend, files);
    GameState state;
    services.Screen.SetGraphicsMode(0, 0);
    stage::LoadPaletteAndTiles(state, services);
    if (!state.MessageText.empty()) {
        std::cerr << "sheets: " << state.MessageText << "\n";
        return 1;
    }
    sheets::Wardrobe wardrobe;
    if (int error = sheets::ReadWardrobe(services, wardrobe)) {
        std::cerr << "sheets: cannot read the drawing files (error " << error << ")\n";
        return 1;
    }
    bool ok = true;
    for (const sheets::Sheet& sheet : sheets::PlanSheets(wardrobe)) {
        const std::string path = (output / sheet.FileName).string();
        ok = sheets::RenderSheet(state, services, sheet).Write(path) == 0 && ok;
        std::cout << path << "\n";
    }
    ok = sheets::WriteClosetPictures(state, services, output.string()) == 0 && ok;
    return ok ? 0 : 1;
}
