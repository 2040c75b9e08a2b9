// dwgview: renders a figure drawing file, one item of an item drawing file, or all ten items
// side by side, through the game's drawing engine, into a PNG. It only reads files.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "ViewerOptions.h"
#include "drawing/DrawingEngine.h"
#include "drawing/DrawingRecordReader.h"
#include "drawing/FigureStream.h"
#include "drawing/TileStrings.h"
#include "platform/Errors.h"
#include "platform/FileLayer.h"
#include "platform/PngWriter.h"
#include "platform/ScreenServices.h"
#include "platform/UnattendedBackend.h"
#include "shell/ErrorTrap.h"

namespace garmentia {
namespace {

constexpr int ViewerFileNumber = 1;
constexpr std::array<int, 16> StartPalette{0, 1, 2, 3, 4, 5, 20, 7, 56, 9, 18, 27, 36, 45, 54, 63};
constexpr int StageLeftOfFigureX = 8, StageWidth = 151;
constexpr std::uint32_t GapColour = 0x808080;

struct Viewer {
    UnattendedBackend Backend{0.05};
    DirectoryFileLayer Files{"."};
    ScreenServices Services{Backend, Files};
    GameState State;
};

void ApplyPalette(Viewer& viewer, const ViewerOptions& options) {
    GameState& state = viewer.State;
    std::copy(StartPalette.begin(), StartPalette.end(), state.PaletteMap.begin());
    if (!options.PaletteFile.empty()) {
        std::string folder, fileName = options.PaletteFile;
        LoadTileStrings(state, viewer.Services, folder, fileName);
        if (!state.MessageText.empty())
            std::fprintf(stderr, "dwgview: %s\n", state.MessageText.c_str());
    }
    std::array<int, 16> palette{};
    std::copy_n(state.PaletteMap.begin(), 16, palette.begin());
    viewer.Services.Screen.SetPalette(palette);
}

void DrawFigure(Viewer& viewer, const std::string& fileName) {
    GameState& state = viewer.State;
    ResetDrawingState(state, state.ErrorCode);
    ErrorTrapOn(state);
    int error =
        Guard(state, viewer.Services.Files.Open(ViewerFileNumber, fileName, FileMode::Input));
    if (!error) error = StreamFigureDrawing(state, viewer.Services, ViewerFileNumber);
    viewer.Services.Files.Close(ViewerFileNumber);
    ErrorTrapOff(state);
    if (error)
        std::fprintf(stderr, "dwgview: %s: %s (drawn up to there)\n", fileName.c_str(),
                     ErrorReport(error).c_str());
}

void DrawPage(Viewer& viewer, const ViewerOptions& options, const DrawingStoreTable* store,
              int item) {
    viewer.Services.Screen.Clear();
    viewer.State.FigureX = options.FigureX;
    if (!options.UnderFigure.empty()) DrawFigure(viewer, options.UnderFigure);
    if (!store) {
        DrawFigure(viewer, options.DrawingFile);
        return;
    }
    ResetDrawingState(viewer.State, viewer.State.ErrorCode);
    ReplayStoredDrawing(viewer.State, viewer.Services, (*store)[static_cast<std::size_t>(item)]);
}

bool ReadItems(Viewer& viewer, const std::string& fileName, DrawingStoreTable& store) {
    std::array<std::string, DrawingSlots> names;
    int strayItems = 0;
    const int error = ReadItemDrawingFile(viewer.State, viewer.Services.Files, ViewerFileNumber,
                                          fileName, store, names, strayItems);
    if (error)
        std::fprintf(stderr, "dwgview: %s: %s (records read so far are shown)\n", fileName.c_str(),
                     ErrorReport(error).c_str());
    if (strayItems) std::fprintf(stderr, "dwgview: %d stray items before <END>\n", strayItems);
    for (int slot = 0; slot < DrawingSlots; ++slot)
        std::printf("item %d: %d pairs \"%s\"\n", slot, store[static_cast<std::size_t>(slot)][0][0],
                    names[static_cast<std::size_t>(slot)].c_str());
    return error != FileNotFound;
}

// Ten stage-wide strips of ten pages, a grey line between them.
int WriteAllItems(Viewer& viewer, const ViewerOptions& options, const DrawingStoreTable& store) {
    const int left =
        std::clamp(options.FigureX - StageLeftOfFigureX, 0, Display::Width - StageWidth);
    const int width = DrawingSlots * (StageWidth + 1) - 1;
    std::vector<std::uint32_t> sheet(static_cast<std::size_t>(width * Display::Height), GapColour);
    std::vector<std::uint32_t> page;
    for (int item = 0; item < DrawingSlots; ++item) {
        DrawPage(viewer, options, &store, item);
        viewer.Services.Screen.RenderVisibleRgb(page);
        for (int y = 0; y < Display::Height; ++y)
            std::copy_n(page.begin() + y * Display::Width + left, StageWidth,
                        sheet.begin() + y * width + item * (StageWidth + 1));
    }
    return WritePng(options.PngFile, sheet, width, Display::Height);
}

int Run(const ViewerOptions& options) {
    Viewer viewer;
    viewer.Services.Screen.SetGraphicsMode(0, 0);
    ApplyPalette(viewer, options);
    const bool itemFile = options.Item || options.AllItems;
    DrawingStoreTable store{};
    if (itemFile && !ReadItems(viewer, options.DrawingFile, store)) return 1;
    int error = 0;
    if (options.AllItems) {
        error = WriteAllItems(viewer, options, store);
    } else {
        DrawPage(viewer, options, itemFile ? &store : nullptr, options.Item.value_or(0));
        error = WriteVisiblePagePng(options.PngFile, viewer.Services.Screen);
    }
    if (error) std::fprintf(stderr, "dwgview: cannot write %s\n", options.PngFile.c_str());
    return error ? 1 : 0;
}

} // namespace
} // namespace garmentia

int main(int argc, char** argv) {
    std::string problem;
    const auto options = garmentia::ParseViewerOptions(argc, argv, problem);
    if (!options) {
        std::fputs(problem.c_str(), stderr);
        return 2;
    }
    return garmentia::Run(*options);
}
