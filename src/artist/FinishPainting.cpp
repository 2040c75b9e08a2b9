/*
 * Ends the mode by copying the painted picture to the hidden checkpoint page, swapping the two
 * roles, and repainting the closet behind the panel there. The page is shown only after the last
 * fill, so the repaint is not seen in progress.
 */
#include "artist/FinishPainting.h"

#include <string_view>
#include <utility>

#include "closet/ClosedFront.h"
#include "closet/DrawCloset.h"
#include "common/ErrorTrap.h"

namespace garmentia::artist {
namespace {

constexpr int FirstCoveredRow = 2, LastCoveredRow = 39;
constexpr int FirstCoveredColumn = 67;
// Text columns count from 1, string indexes from 0: column 67 is index 66, and 13 characters reach
// column 79.
constexpr std::size_t CoveredFrom = FirstCoveredColumn - 1, CoveredColumns = 13;

// Behind the panel: the hats compartment's back, then the right column's fronts, filled
// from the same seeds as the closet picture so the repaint matches it exactly.
constexpr Point HatsBackSeed{580, 46};
constexpr std::size_t RightColumnSeedsFrom = 2;

void RepaintClosetBehindPanel(ClosetState& state, Display& screen) {
    screen.SetColour(ClosetLineAttribute, -1);
    screen.ResetViewport();
    for (int row = FirstCoveredRow; row <= LastCoveredRow; ++row) {
        const std::string_view closetRow = state.ClosetRows[static_cast<std::size_t>(row)];
        // A row of 66 characters or fewer has nothing to print here; one of 70 gives its last
        // four.
        if (closetRow.size() <= CoveredFrom) continue;
        Guard(state, screen.Locate(row, FirstCoveredColumn));
        screen.Print(closetRow.substr(CoveredFrom, CoveredColumns), false);
    }
    // The fills come after the text, whose attribute 5 lines are what stops them.
    Guard(state, screen.Fill(HatsBackSeed, ClosetFrontAttribute, ClosetLineAttribute));
    for (int y : ClosetFrontSeedY)
        for (std::size_t x = RightColumnSeedsFrom; x < ClosetFrontSeedX.size(); ++x)
            Guard(state,
                  screen.Fill({ClosetFrontSeedX[x], y}, ClosetFrontAttribute, ClosetLineAttribute));
}

} // namespace

ArtistPages FinishPainting(ClosetState& state, ScreenServices& services, ArtistPages pages) {
    Display& screen = services.Screen;
    // With checkpoint 1 and working 0, drawing moves to page 1 while page 0 stays shown; the swap
    // then makes 1 the working page.
    Guard(state, screen.SetGraphicsMode(pages.Checkpoint, pages.Working));
    Guard(state, screen.CopyPage(pages.Working, pages.Checkpoint));
    std::swap(pages.Checkpoint, pages.Working);
    RepaintClosetBehindPanel(state, screen);
    Guard(state, screen.SetGraphicsMode(pages.Working, pages.Working));
    screen.ResetViewport();
    screen.ResetTextWindow();
    return pages;
}

} // namespace garmentia::artist
