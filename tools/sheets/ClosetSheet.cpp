/*
 * Writes two upright pictures, the closet and the stored title drawing, from one shared screen and
 * game state. The closet data and pointer images must be loaded before either is drawn, and a
 * failure there ends the run before any file is written.
 */
#include "ClosetSheet.h"

#include <filesystem>
#include <iostream>

#include "closet/ClosetData.h"
#include "closet/DrawCloset.h"
#include "common/ErrorTrap.h"
#include "drawing/DrawStoredItem.h"
#include "input/PointerImages.h"
#include "platform/PngWriter.h"
#include "shell/GameState.h"

namespace garmentia::sheets {

namespace {
constexpr int UprightHeight = 480; // 350 rows shown on a 4:3 screen 640 wide

int WriteUpright(const Display& display, const std::string& path) {
    std::vector<std::uint32_t> page, upright;
    display.RenderVisibleRgb(page);
    for (int y = 0; y < UprightHeight; ++y) {
        // Rows are repeated, not blended: y = 0 and 1 both take row 0, 2 takes row 1, and 479
        // takes row 349. The division must come before the multiplication by the width, or the
        // iterator would start in the middle of a row.
        const auto row = page.begin() + (y * Display::Height / UprightHeight) * Display::Width;
        upright.insert(upright.end(), row, row + Display::Width);
    }
    const int error = WritePng(path, upright, Display::Width, UprightHeight);
    std::cout << path << "\n";
    return error;
}
} // namespace

int WriteClosetPictures(GameState& state, ScreenServices& services, const std::string& folder) {
    // Taken before the data is read, so that it can be put back afterwards.
    const std::array<int, 16> palette = services.Screen.Palette();
    try {
        if (!ReadClosetData(state, services)) throw GameEnded(1, state.MessageText);
        services.Screen.SetPalette(palette); // GARMENT.PAL, read later by the game, wins
        services.Screen.Clear();
        SetUpPointerImages(state, services); // the figure icons for the shelf
    } catch (const GameEnded& ended) {
        std::cerr << "sheets: " << ended.what() << "\n";
        return 1;
    }
    DrawCloset(state, services);
    int error =
        WriteUpright(services.Screen, (std::filesystem::path(folder) / "closet.png").string());
    services.Screen.Clear();
    state.FigureX = 0;
    state.ActiveItem = 0;
    state.ActiveKind = 0;
    DrawStoredItem(state, services, state.ActiveKind, state.ActiveItem);
    // The write stands left of the ||, so the second picture is attempted even when the first
    // failed.
    error = WriteUpright(services.Screen,
                         (std::filesystem::path(folder) / "title-drawing.png").string()) ||
            error;
    return error ? 1 : 0;
}

} // namespace garmentia::sheets
