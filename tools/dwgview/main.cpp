// dwgview: renders a figure drawing file, one item of an item drawing file, or all ten items
// side by side, through the game's drawing engine, into a PNG. It only reads files.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ViewerOptions.h"
#include "common/ErrorTrap.h"
#include "drawing/DrawingEngine.h"
#include "drawing/FigureStream.h"
#include "drawing/StageFigures.h"
#include "drawing/files/DrawingRecordReader.h"
#include "drawing/files/TileStrings.h"
#include "library/Palettes.h"
#include "platform/Errors.h"
#include "platform/FileLayer.h"
#include "platform/PngWriter.h"
#include "platform/ScreenServices.h"
#include "platform/UnattendedBackend.h"
#include "shell/GameState.h"

namespace garmentia {
namespace {

constexpr int ViewerFileNumber = 1;
// Distance from the stage's left edge to FigureX. WriteAllItems subtracts it from the requested
// FigureX to find where the stage starts.
constexpr int StageLeftOfFigureX = GFigureX - GStageTopLeft.X;
// Fills the whole sheet first, so it stays visible just in the columns that no strip is copied
// over.
constexpr std::uint32_t GapColour = 0x808080;

// Services is built from Backend and Files, and members are initialised in declaration order, so
// those two must stay above it.
struct Viewer {
    UnattendedBackend Backend{50'000};
    DirectoryFileLayer Files{"."};
    ScreenServices Services{Backend, Files};
    GameState State;
    bool ReadFailed = false; // something could not be read: the exit status says so
};

// The tile strings file the game would show the drawing with: the one named, else the one
// beside the drawing, else the one in data/; empty when there is none.
std::string TilesFileFor(const ViewerOptions& options) {
    // A named file is returned without checking that it exists, so a mistyped name does not fall
    // back to another palette.
    if (!options.PaletteFile.empty()) return options.PaletteFile;
    namespace fs = std::filesystem;
    // A drawing given without a folder has an empty parent path, so the first candidate is then in
    // the current folder, to which data/ is relative too.
    const fs::path candidates[] = {fs::path(options.DrawingFile).parent_path() / TileFileName,
                                   fs::path("data") / TileFileName};
    // With an error code to fill, is_regular_file answers false for an unreadable path instead of
    // throwing.
    std::error_code error;
    for (const fs::path& candidate : candidates)
        if (fs::is_regular_file(candidate, error)) return candidate.string();
    return {};
}

// As the game starts: built-in palette 1, then the palette and tiles of the tile strings file.
void ApplyPalette(Viewer& viewer, const ViewerOptions& options) {
    GameState& state = viewer.State;
    SelectPalette(state, viewer.Services, 1, state.PaletteMap, 1, 1);
    // The folder stays empty because fileName already carries its path.
    std::string folder, fileName = TilesFileFor(options);
    if (fileName.empty()) {
        std::fprintf(stderr,
                     "dwgview: no %s beside the drawing or in data/: built-in palette "
                     "1, no tiles\n",
                     std::string(TileFileName).c_str());
        return;
    }
    std::fprintf(stderr, "dwgview: palette and tiles from %s\n", fileName.c_str());
    // Cleared first, so that any text found after the load comes from this load.
    state.MessageText.clear();
    LoadTileStrings(state, viewer.Services, folder, fileName);
    if (!state.MessageText.empty()) {
        std::fprintf(stderr, "dwgview: %s\n", state.MessageText.c_str());
        viewer.ReadFailed = true;
    }
    // Runs even after a complaint, so the display follows whatever the load left in PaletteMap.
    SetDisplayPalette(viewer.Services, state.PaletteMap);
}

// A failure is printed and remembered in ReadFailed rather than returned, so the page is still
// finished and saved.
void DrawFigure(Viewer& viewer, const std::string& fileName) {
    GameState& state = viewer.State;
    ResetDrawingState(state);
    int error = 0;
    {
        const ErrorTrap trap(state); // a broken figure is drawn up to where it breaks
        error =
            Guard(state, viewer.Services.Files.Open(ViewerFileNumber, fileName, FileMode::Input));
        // Streams only from a file that opened; otherwise the error from opening is the one
        // reported.
        if (!error) error = StreamFigureDrawing(state, viewer.Services, ViewerFileNumber);
        viewer.Services.Files.Close(ViewerFileNumber);
    }
    if (error) viewer.ReadFailed = true;
    if (error)
        std::fprintf(stderr, "dwgview: %s: %s (drawn up to there)\n", fileName.c_str(),
                     ErrorReport(error).c_str());
}

// A null store means the drawing is a figure file; otherwise `item` indexes the store and must be
// below DrawingSlots, which is not checked here.
void DrawPage(Viewer& viewer, const ViewerOptions& options, const DrawingStoreTable* store,
              int item) {
    viewer.Services.Screen.Clear();
    viewer.State.FigureX = options.FigureX;
    if (!options.UnderFigure.empty()) DrawFigure(viewer, options.UnderFigure);
    if (!store) {
        DrawFigure(viewer, options.DrawingFile);
        return;
    }
    // Keeps the drawing state left by the figure underneath from carrying over into the item.
    ResetDrawingState(viewer.State);
    ReplayStoredDrawing(viewer.State, viewer.Services, (*store)[static_cast<std::size_t>(item)]);
}

// False only when the file is not found. After any other error the records already read are still
// drawn, and ReadFailed makes the exit status 1.
bool ReadItems(Viewer& viewer, const std::string& fileName, DrawingStoreTable& store) {
    std::array<std::string, DrawingSlots> names;
    int strayItems = 0;
    const int error = ReadItemDrawingFile(viewer.State, viewer.Services.Files, ViewerFileNumber,
                                          fileName, store, names, strayItems);
    if (error || strayItems) viewer.ReadFailed = true;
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
    // At the default FigureX this is GStageTopLeft.X; the clamp keeps the whole strip inside the
    // page, so no row copy runs past its edge.
    const int left =
        std::clamp(options.FigureX - StageLeftOfFigureX, 0, Display::Width - StageWidth);
    // Every strip but the last has a gap column after it: ten strips have nine gaps.
    const int width = DrawingSlots * (StageWidth + 1) - 1;
    std::vector<std::uint32_t> sheet(static_cast<std::size_t>(width * Display::Height), GapColour);
    std::vector<std::uint32_t> page;
    for (int item = 0; item < DrawingSlots; ++item) {
        DrawPage(viewer, options, &store, item);
        viewer.Services.Screen.RenderVisibleRgb(page);
        // Item 3, for example, starts after three strips and three grey columns.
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
    // Tests whether an item was given, not its value, so item 0 counts.
    const bool itemFile = options.Item || options.AllItems;
    DrawingStoreTable store{};
    if (itemFile && !ReadItems(viewer, options.DrawingFile, store)) return 1;
    int error = 0;
    if (options.AllItems) {
        error = WriteAllItems(viewer, options, store);
    } else {
        // For a figure file the store is null and the item number 0 goes unused.
        DrawPage(viewer, options, itemFile ? &store : nullptr, options.Item.value_or(0));
        error = WriteVisiblePagePng(options.PngFile, viewer.Services.Screen);
    }
    if (error) std::fprintf(stderr, "dwgview: cannot write %s\n", options.PngFile.c_str());
    // The picture is written even after a read failure, so a status of 1 can come with a usable
    // PNG.
    return error || viewer.ReadFailed ? 1 : 0;
}

} // namespace
} // namespace garmentia

int main(int argc, char** argv) {
    std::string problem;
    const auto options = garmentia::ParseViewerOptions(argc, argv, problem);
    if (!options) {
        std::fputs(problem.c_str(), stderr);
        // Bad arguments give 2, apart from the 1 that Run returns for read or write failures.
        return 2;
    }
    return garmentia::Run(*options);
}
