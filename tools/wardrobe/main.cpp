// wardrobe OUTPUT_FOLDER: compiles the figures, the garments and the palette into the
// game's data files (GARMENT.PAL, GARM*.DWG and the fourteen item drawing files).
#include <filesystem>
#include <fstream>
#include <iostream>

#include "Palette.h"
#include "Wardrobe.h"
#include "drawing/files/TileStrings.h"
#include "shell/GameState.h"

namespace {

bool WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) std::cerr << "wardrobe: cannot write " << path << "\n";
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    using namespace garmentia::wardrobe;
    if (argc != 2) {
        std::cerr << "usage: wardrobe OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    bool ok = WriteFile(folder / garmentia::TileFileName, FormatTileFile());
    std::vector<DrawingFile> files = BuildFigures();
    for (DrawingFile& file : BuildItemFiles())
        files.push_back(std::move(file));
    for (const DrawingFile& file : files)
        ok = WriteFile(folder / file.FileName,
                       FormatDrawingFile(garmentia::TitleText, file.Records)) &&
             ok;
    return ok ? 0 : 1;
}
