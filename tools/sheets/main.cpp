// sheets DATA_FOLDER OUTPUT_FOLDER: renders every figure bare, every garment on every
// figure of its side and one fully dressed figure per character into PNG contact sheets,
// through the game's own drawing engine; then the credits picture.
#include <filesystem>
#include <iostream>

#include "ClosetSheet.h"
#include "CreditsSheet.h"
#include "SheetCanvas.h"
#include "SheetPlan.h"
#include "platform/UnattendedBackend.h"
#include "shell/GameState.h"

int main(int argc, char** argv) {
    using namespace garmentia;
    if (argc != 3) {
        std::cerr << "usage: sheets DATA_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path output = argv[2];
    std::filesystem::create_directories(output);
    UnattendedScreen unattended(argv[1]);
    ScreenServices& services = unattended.Services;
    GameState state;
    if (!stage::LoadPaletteAndTilesOrSay(state, services, "sheets")) return 1;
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
    // The credits picture.
    const std::string credits = (output / "credits.png").string();
    ok = sheets::WriteCreditsSheet(state, services, credits) == 0 && ok;
    std::cout << credits << "\n";
    return ok ? 0 : 1;
}
