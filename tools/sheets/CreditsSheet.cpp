#include "CreditsSheet.h"

#include <iostream>

#include "closet/ClosetData.h"
#include "common/ErrorTrap.h"
#include "drawing/DrawStoredItem.h"
#include "drawing/DrawingEngine.h"
#include "input/PointerImages.h"
#include "platform/PngWriter.h"
#include "shell/GameState.h"

namespace garmentia::sheets {
namespace {

// 640 x 350 fills a 4:3 screen, so a pixel is 1.37 times as tall as it is wide.
constexpr int UprightHeight = Display::Height * 11 / 8;

int WriteUpright(const Display& screen, const std::string& path) {
    std::vector<std::uint32_t> page, upright;
    screen.RenderVisibleRgb(page);
    for (int y = 0; y < UprightHeight; ++y) {
        const auto row = page.begin() + (y * 8 / 11) * Display::Width;
        upright.insert(upright.end(), row, row + Display::Width);
    }
    return WritePng(path, upright, Display::Width, UprightHeight);
}

} // namespace

int WriteCreditsSheet(GameState& state, ScreenServices& services, const std::string& path) {
    Display& screen = services.Screen;
    screen.SetGraphicsMode(0, 0);
    // The other sheets drew on this page; the start-up begins on a fresh one.
    screen.FilledBox({0, 0}, {Display::Width - 1, Display::Height - 1}, 0);
    try {
        ResetDrawingState(state);
        // puts the title drawing into slot 0
        if (!ReadClosetData(state, services)) throw GameEnded(1, state.MessageText);
        SetUpPointerImages(state, services);
    } catch (const GameEnded& ended) {
        std::cerr << "sheets: " << ended.what() << "\n";
        return 1;
    }
    screen.Box({0, 0}, {Display::Width - 1, Display::Height - 1}, 15);
    state.FigureX = 0; // the credits replay the title where the start-up leaves FigureX
    state.ActiveItem = 0;
    state.ActiveKind = 0;
    DrawStoredItem(state, services, state.ActiveKind, state.ActiveItem);
    return WriteUpright(screen, path) == 0 ? 0 : 1;
}

} // namespace garmentia::sheets
