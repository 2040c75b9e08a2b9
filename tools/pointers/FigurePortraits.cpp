#include "FigurePortraits.h"

#include <algorithm>
#include <map>

#include "common/ErrorTrap.h"
#include "drawing/DrawingEngine.h"
#include "drawing/FigureStream.h"
#include "drawing/StageFigures.h"
#include "shell/GameState.h"

namespace garmentia::pointers {

std::string IconFigureFile(int icon) {
    const ShelfFigure figure = FigureAtShelfPlace(icon);
    return FigureFileName(figure.GSide, figure.Figure);
}

namespace {

constexpr int Shrink = 2; // source pixels per portrait pixel, each way
constexpr int CropSize = IconSize * Shrink;
constexpr int HeadRows = 30; // rows from the top that find the head's middle

struct Crop {
    int Left, Top;
};

// The portrait starts just above the tallest point (ears, horns) and is centred on the head.
Crop FindHead(const Display& screen) {
    int top = -1;
    for (int y = 0; y < Display::Height && top < 0; ++y)
        for (int x = 0; x < Display::Width; ++x)
            if (screen.ReadPoint({x, y}) > 0) {
                top = y;
                break;
            }
    long sum = 0, count = 0;
    for (int y = std::max(top, 0); y < top + HeadRows; ++y)
        for (int x = 0; x < Display::Width; ++x)
            if (screen.ReadPoint({x, y}) > 0) {
                sum += x;
                ++count;
            }
    const int middle = count > 0 ? static_cast<int>(sum / count) : Display::Width / 2;
    return {middle - CropSize / 2, std::max(top - 1, 0)};
}

// Each portrait pixel takes the commonest attribute of its block; a tie goes to the one
// rarer in the whole crop, which keeps eyes, noses and whiskers.
Portrait Shrunk(const Display& screen, Crop crop) {
    std::map<int, int> cropCounts;
    for (int y = 0; y < CropSize; ++y)
        for (int x = 0; x < CropSize; ++x)
            ++cropCounts[std::max(screen.ReadPoint({crop.Left + x, crop.Top + y}), 0)];
    Portrait portrait{};
    for (int py = 0; py < IconSize; ++py)
        for (int px = 0; px < IconSize; ++px) {
            std::map<int, int> block;
            for (int dy = 0; dy < Shrink; ++dy)
                for (int dx = 0; dx < Shrink; ++dx)
                    ++block[std::max(screen.ReadPoint({crop.Left + px * Shrink + dx,
                                                       crop.Top + py * Shrink + dy}),
                                     0)];
            const auto best =
                std::max_element(block.begin(), block.end(), [&](const auto& a, const auto& b) {
                    if (a.second != b.second) return a.second < b.second;
                    return cropCounts[a.first] > cropCounts[b.first];
                });
            portrait[static_cast<std::size_t>(py * IconSize + px)] =
                static_cast<std::uint8_t>(best->first);
        }
    return portrait;
}

} // namespace

int RenderPortrait(GameState& state, ScreenServices& services, const std::string& fileName,
                   Portrait& portrait) {
    constexpr int FileNumber = 1;
    services.Screen.FilledBox({0, 0}, {Display::Width - 1, Display::Height - 1}, 0);
    ResetDrawingState(state);
    state.FigureX = GFigureX; // every figure is drawn on the G side alike
    if (int error = services.Files.Open(FileNumber, fileName, FileMode::Input)) return error;
    int error = 0;
    {
        const ErrorTrap trap(state);
        error = StreamFigureDrawing(state, services, FileNumber);
    }
    services.Files.Close(FileNumber);
    if (error != 0) return error;
    portrait = Shrunk(services.Screen, FindHead(services.Screen));
    // The figure stands on the shelf: its bottom row is the shelf's lit edge.
    std::fill(portrait.end() - IconSize, portrait.end(),
              static_cast<std::uint8_t>(ShelfEdgeLitAttribute));
    return 0;
}

} // namespace garmentia::pointers
