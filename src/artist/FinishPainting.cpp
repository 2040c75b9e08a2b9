#include "artist/FinishPainting.h"

#include <array>
#include <string_view>
#include <utility>

#include "common/ErrorTrap.h"

namespace garmentia::artist {
namespace {

constexpr int ClosetLineAttribute = 5, ClosetFrontAttribute = 6;
constexpr int FirstCoveredRow = 2, LastCoveredRow = 39;
constexpr int FirstCoveredColumn = 67;
constexpr std::size_t CoveredFrom = FirstCoveredColumn - 1, CoveredColumns = 13;

// The hats compartment's back and the fronts of the right column's doors and drawers.
constexpr std::array<Point, 13> FrontSeeds{{
    {580, 46},
    {550, 30},
    {587, 30},
    {550, 74},
    {587, 74},
    {550, 140},
    {587, 140},
    {550, 190},
    {587, 190},
    {550, 240},
    {587, 240},
    {550, 290},
    {587, 290},
}};

void RepaintClosetBehindPanel(ClosetState& state, Display& screen) {
    screen.SetColour(ClosetLineAttribute, -1);
    screen.ResetViewport();
    for (int row = FirstCoveredRow; row <= LastCoveredRow; ++row) {
        const std::string_view closetRow = state.ClosetRows[static_cast<std::size_t>(row)];
        if (closetRow.size() <= CoveredFrom) continue;
        Guard(state, screen.Locate(row, FirstCoveredColumn));
        screen.Print(closetRow.substr(CoveredFrom, CoveredColumns), false);
    }
    for (const Point& seed : FrontSeeds)
        Guard(state, screen.Fill(seed, ClosetFrontAttribute, ClosetLineAttribute));
}

} // namespace

void FinishPainting(ClosetState& state, ScreenServices& services, int& checkpointPage,
                    int& workingPage) {
    Display& screen = services.Screen;
    Guard(state, screen.SetGraphicsMode(checkpointPage, workingPage));
    Guard(state, screen.CopyPage(workingPage, checkpointPage));
    std::swap(checkpointPage, workingPage);
    RepaintClosetBehindPanel(state, screen);
    Guard(state, screen.SetGraphicsMode(workingPage, workingPage));
    screen.ResetViewport();
    screen.ResetTextWindow();
}

} // namespace garmentia::artist
