// "W": the room drawn anew with every door closed, which also wipes out what the artist mode
// painted; the figures and what they wear are put back in the order they were put on.
#include <utility>

#include "closet/ClosetCommands.h"
#include "closet/DrawCloset.h"
#include "clothing/GetAndPut.h"
#include "common/ErrorTrap.h"
#include "common/WaitNotice.h"
#include "drawing/RedrawPauses.h"
#include "drawing/StageFigures.h"
#include "library/MusicEffects.h"

namespace garmentia {
namespace {

void ResetViewAndText(Display& screen) {
    screen.ResetViewport();
    screen.ResetTextWindow();
}

void RedressSide(ClosetState& state, ScreenServices& services, int figureX, int figure,
                 const WornList& worn) {
    if (figure == 0) return;
    state.FigureX = figureX;
    TakeFigure(state, services);
    DrawWornGarments(state, services, worn);
}

} // namespace

void RunRedrawCommand(ClosetState& state, ScreenServices& services) {
    Display& screen = services.Screen;
    // Page 0 shows what was on view, with the wait notice, while page 1 is built.
    Guard(state, screen.CopyPage(state.VisiblePage, state.WorkPage));
    state.VisiblePage = 0;
    state.WorkPage = 1;
    Guard(state, screen.SetGraphicsMode(state.VisiblePage, state.VisiblePage));
    ResetViewAndText(screen);
    ToggleWaitNotice(state, services, state.WaitNoticeShown);
    AlertSound(state, services, state.SoundLevel);
    Guard(state, screen.SetGraphicsMode(state.WorkPage, state.VisiblePage));
    std::swap(state.VisiblePage, state.WorkPage);
    ResetViewAndText(screen);
    DrawCloset(state, services);
    Guard(state, screen.SetGraphicsMode(state.VisiblePage, state.VisiblePage));
    ResetViewAndText(screen);
    state.OpenCompartmentName.clear();
    state.OpenCompartment = 0;
    const OneRedrawOfPauses pauses(state);
    RedressSide(state, services, GFigureX, state.GFigure, state.GWorn);
    RedressSide(state, services, BFigureX, state.BFigure, state.BWorn);
    ShowCommandBar(state, services);
    state.WaitNoticeShown = 0;
    // Both pages equal, so that later page exchanges start from the same picture.
    Guard(state, screen.CopyPage(state.VisiblePage, state.WorkPage));
}

} // namespace garmentia
