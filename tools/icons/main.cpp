// icons DATA_FOLDER OUTPUT_FOLDER NAME SIZE...: the program's icon. A dressed figure from the
// data files is drawn by the game's own engine, cropped to a square around it and written at
// each SIZE as OUTPUT_FOLDER/SIZExSIZE/apps/NAME.png, as the desktop's icon theme lays it out.
#include <charconv>
#include <filesystem>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "IconImage.h"
#include "drawing/ClothingKinds.h"
#include "drawing/StageFigures.h"
#include "platform/PngWriter.h"
#include "platform/UnattendedBackend.h"
#include "sheets/StageRender.h"
#include "shell/GameState.h"

namespace garmentia {
namespace {

// (kind, item) in the order put on: stockings, skirt, blouse, shoes, hat and purse.
const std::pair<const char*, int> Outfit[] = {{"HOSE", 5},   {"SKIRTS", 0}, {"BLOUSE", 4},
                                              {"GSHOES", 0}, {"HATS", 4},   {"PURSES", 5}};
constexpr int Outside = 0, Wall = 9;
constexpr int MarginPercent = 8;

// Draws the dressed figure on the left stage; an error number, or 0.
int DrawDressedFigure(GameState& state, ScreenServices& services) {
    const stage::StageSide& side = stage::GSide;
    stage::PrepareStage(services, side, Outside, Wall);
    std::vector<stage::StoredDrawing> drawings;
    if (int error = stage::ReadDrawingFile(services, FigureFileName(true, 1), drawings))
        return error;
    stage::DrawOnSide(state, services, side, drawings.at(0).Slot);
    for (const auto& [code, item] : Outfit) {
        drawings.clear();
        if (int error = stage::ReadDrawingFile(services, ItemDrawingFileName(code), drawings))
            return error;
        stage::DrawOnSide(state, services, side, drawings.at(static_cast<std::size_t>(item)).Slot);
    }
    return 0;
}

bool ParseSize(const std::string& text, int& size) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    return error == std::errc{} && end == text.data() + text.size() && size >= 16 && size <= 1024;
}

} // namespace
} // namespace garmentia

int main(int argc, char** argv) {
    using namespace garmentia;
    if (argc < 5) {
        std::cerr << "usage: icons DATA_FOLDER OUTPUT_FOLDER NAME SIZE...\n";
        return 2;
    }
    UnattendedScreen unattended(argv[1]);
    ScreenServices& services = unattended.Services;
    GameState state;
    if (!stage::LoadPaletteAndTilesOrSay(state, services, "icons")) return 1;
    if (int error = DrawDressedFigure(state, services)) {
        std::cerr << "icons: cannot read the drawing files (error " << error << ")\n";
        return 1;
    }
    std::vector<std::uint32_t> screen;
    services.Screen.RenderVisibleRgb(screen);
    const stage::StageSide& side = stage::GSide;
    const icons::Region stageRegion{side.TopLeft.X, side.TopLeft.Y, side.BottomRight.X,
                                    side.BottomRight.Y};
    const std::uint32_t wall =
        screen[static_cast<std::size_t>(side.TopLeft.Y * Display::Width + side.TopLeft.X)];
    const icons::Region figure = icons::FindFigure(screen, stageRegion, wall);
    for (int i = 4; i < argc; ++i) {
        int size = 0;
        if (!ParseSize(argv[i], size)) {
            std::cerr << "icons: a size is a whole number 16-1024, not '" << argv[i] << "'\n";
            return 2;
        }
        const std::string square = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path folder = std::filesystem::path(argv[2]) / square / "apps";
        std::filesystem::create_directories(folder);
        const std::string path = (folder / (std::string(argv[3]) + ".png")).string();
        if (WritePng(path,
                     icons::ScaleToSquare(screen, stageRegion, figure, wall, size, MarginPercent),
                     size, size) != 0) {
            std::cerr << "icons: cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
