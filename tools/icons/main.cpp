// The program's icon, drawn from the data files by the game's own engine: a dressed figure,
// cropped to a square. Below 128 pixels a whole figure would be a few pixels wide, so the
// small icons show its head and shoulders; from 128 pixels on, the whole figure.
//
//   icons DATA_FOLDER OUTPUT_FOLDER NAME SIZE...
//       each SIZE as OUTPUT_FOLDER/SIZExSIZE/apps/NAME.png, as the desktop's icon theme
//       lays it out
//   icons --source DATA_FOLDER FILE SIZE
//       the icon at SIZE as the C++ source of the window's icon (platform/sdl/WindowIcon.h)
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <optional>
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
constexpr int SmallestWholeFigureSize = 128;
// The head with its hat and the shoulders: this much of the dressed figure's height.
constexpr int PortraitPercent = 33;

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

// The screen with the dressed figure, and where the figure stands on it.
struct FigureScene {
    std::vector<std::uint32_t> Screen;
    icons::Region Stage;
    std::uint32_t Wall;
    icons::Region Figure;
};

// The scene, or nothing when the data cannot be read (said on the standard error).
std::optional<FigureScene> DrawScene(const char* dataFolder) {
    UnattendedScreen unattended(dataFolder);
    ScreenServices& services = unattended.Services;
    GameState state;
    if (!stage::LoadPaletteAndTilesOrSay(state, services, "icons")) return std::nullopt;
    if (int error = DrawDressedFigure(state, services)) {
        std::cerr << "icons: cannot read the drawing files (error " << error << ")\n";
        return std::nullopt;
    }
    FigureScene scene;
    services.Screen.RenderVisibleRgb(scene.Screen);
    const stage::StageSide& side = stage::GSide;
    scene.Stage = {side.TopLeft.X, side.TopLeft.Y, side.BottomRight.X, side.BottomRight.Y};
    scene.Wall =
        scene.Screen[static_cast<std::size_t>(side.TopLeft.Y * Display::Width + side.TopLeft.X)];
    scene.Figure = icons::FindFigure(scene.Screen, scene.Stage, scene.Wall);
    return scene;
}

std::vector<std::uint32_t> IconOfSize(const FigureScene& scene, int size) {
    if (size >= SmallestWholeFigureSize)
        return icons::ScaleToSquare(scene.Screen, scene.Stage, scene.Figure, scene.Wall, size,
                                    MarginPercent);
    const icons::Region portrait =
        icons::FindPortrait(scene.Screen, scene.Figure, scene.Wall, PortraitPercent);
    return icons::ScaleToSquare(scene.Screen, scene.Stage, portrait, scene.Wall, size, 0);
}

bool ParseSize(const std::string& text, int& size) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    return error == std::errc{} && end == text.data() + text.size() && size >= 16 && size <= 1024;
}

int WriteThemeIcons(const FigureScene& scene, const std::filesystem::path& outputFolder,
                    const std::string& name, const std::vector<int>& sizes) {
    for (const int size : sizes) {
        const std::string square = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path folder = outputFolder / square / "apps";
        std::filesystem::create_directories(folder);
        const std::string path = (folder / (name + ".png")).string();
        if (WritePng(path, IconOfSize(scene, size), size, size) != 0) {
            std::cerr << "icons: cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}

int WriteIconSource(const FigureScene& scene, const std::string& path, int size) {
    std::ofstream out(path);
    out << "// The window's icon, drawn from the data files by tools/icons at build time.\n"
        << "#include \"platform/sdl/WindowIcon.h\"\n\nnamespace garmentia {\n\n"
        << "const int WindowIconSize = " << size << ";\n"
        << "const std::uint32_t WindowIconRgb[] = {";
    const std::vector<std::uint32_t> icon = IconOfSize(scene, size);
    for (std::size_t i = 0; i < icon.size(); ++i)
        out << (i % 8 == 0 ? "\n   " : "") << " 0x" << std::hex << std::setw(6) << std::setfill('0')
            << icon[i] << ",";
    out << "\n};\n\n} // namespace garmentia\n";
    out.close();
    if (out) return 0;
    std::cerr << "icons: cannot write " << path << "\n";
    return 1;
}

int Usage() {
    std::cerr << "usage: icons DATA_FOLDER OUTPUT_FOLDER NAME SIZE...\n"
                 "       icons --source DATA_FOLDER FILE SIZE\n";
    return 2;
}

} // namespace
} // namespace garmentia

int main(int argc, char** argv) {
    using namespace garmentia;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool source = !arguments.empty() && arguments[0] == "--source";
    if (source ? arguments.size() != 4 : arguments.size() < 4) return Usage();
    std::vector<int> sizes;
    for (std::size_t i = 3; i < arguments.size(); ++i) {
        int size = 0;
        if (!ParseSize(arguments[i], size)) {
            std::cerr << "icons: a size is a whole number 16-1024, not '" << arguments[i] << "'\n";
            return 2;
        }
        sizes.push_back(size);
    }
    const std::optional<FigureScene> scene = DrawScene(argv[source ? 2 : 1]);
    if (!scene) return 1;
    if (source) return WriteIconSource(*scene, arguments[2], sizes[0]);
    return WriteThemeIcons(*scene, arguments[1], arguments[2], sizes);
}
