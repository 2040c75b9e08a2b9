#include "clothing/GetAndPut.h"

#include <utility>

#include "clothing/KindSides.h"
#include "clothing/PickItem.h"
#include "clothing/WornLists.h"
#include "common/ErrorTrap.h"
#include "common/WaitNotice.h"
#include "drawing/DrawStoredItem.h"
#include "drawing/LoadItemDrawing.h"
#include "drawing/StageFigures.h"
#include "library/MusicEffects.h"

namespace garmentia {
namespace {

constexpr int PutAwayPitchBase = 10;

void ChangeWornList(ClothingState& state, WornList& list, int kind) {
    if (state.CommandLetter == "G")
        AddWorn(state, kind, state.ActiveKind, list.Count, list, state.StatusFlag);
    else if (state.CommandLetter == "P")
        RemoveWorn(state, kind, state.ActiveKind, list.Count, list, state.StatusFlag);
}

WornList& ListOfSide(ClothingState& state) {
    return state.FigureX == GFigureX ? state.GWorn : state.BWorn;
}

void GetItem(ClothingState& state, ScreenServices& services) {
    PickItem(state, services, state.PointerX, state.PointerY, state.ActiveItem, state.StatusFlag);
    LoadItemDrawing(state, services, state.ActiveKind, state.ActiveItem, state.TitleText,
                    state.StatusFlag);
    WornList& list = ListOfSide(state);
    if (state.StatusFlag == 0) {
        for (int row = 1; row <= list.Count; ++row) {
            auto& entry = list.Rows[static_cast<std::size_t>(row)];
            if (entry[0] != state.ActiveKind) continue;
            entry[1] = state.ActiveItem;
            break;
        }
        DrawStoredItem(state, services, state.ActiveKind, state.ActiveItem);
        return;
    }
    RemoveWorn(state, state.ActiveKind, state.ActiveKind, list.Count, list, state.StatusFlag);
    state.ActiveKind = 0;
    state.MessageText = PleaseChooseAnotherMessage;
}

// The figure is drawn anew on the page not shown, which is then shown in one step; the
// rest of the picture, open compartment included, comes along from the page copy.
void PutAwayItem(ClothingState& state, ScreenServices& services, int openCompartment) {
    Display& screen = services.Screen;
    ToggleWaitNotice(state, services, state.WaitNoticeShown);
    screen.ResetViewport();
    Guard(state, screen.CopyPage(state.VisiblePage, state.WorkPage));
    Guard(state, screen.SetGraphicsMode(state.WorkPage, state.VisiblePage));
    std::swap(state.VisiblePage, state.WorkPage);
    int pitch = openCompartment + PutAwayPitchBase;
    PitchTone(state, services, state.SoundLevel, pitch);
    const bool gSide = state.FigureX == GFigureX;
    Guard(state, screen.PutImage(gSide ? GStageTopLeft : BStageTopLeft,
                                 gSide ? state.GStageImage : state.BStageImage, RasterOp::Pset));
    state.FigureX = gSide ? GFigureX : BFigureX;
    DrawWornGarments(state, services, ListOfSide(state));
    Guard(state, screen.SetGraphicsMode(state.VisiblePage, state.VisiblePage));
    screen.ResetViewport();
    screen.ResetTextWindow();
    ToggleWaitNotice(state, services, state.WaitNoticeShown);
}

} // namespace

void DrawWornGarments(ClothingState& state, ScreenServices& services, const WornList& list) {
    for (int row = 1; row <= list.Count; ++row) {
        const auto& entry = list.Rows[static_cast<std::size_t>(row)];
        state.ActiveKind = entry[0];
        state.ActiveItem = entry[1];
        LoadItemDrawing(state, services, state.ActiveKind, state.ActiveItem, state.TitleText,
                        state.StatusFlag);
        DrawStoredItem(state, services, state.ActiveKind, state.ActiveItem);
    }
}

void RunGetAndPutStep(ClothingState& state, ScreenServices& services, int compartment,
                      int openCompartment) {
    const int x = state.PointerX;
    if (openCompartment == 0) state.ActiveKind = 0;
    state.StatusFlag = 1;
    if (openCompartment == compartment) {
        if (state.GFigure != 0 && KindServesG(compartment, x))
            ChangeWornList(state, state.GWorn, compartment);
        if (state.BFigure != 0 && KindServesB(compartment, x))
            ChangeWornList(state, state.BWorn, compartment);
    }
    if (state.StatusFlag != 0 || state.ActiveKind == 0) return;
    if (state.CommandLetter == "G")
        GetItem(state, services);
    else if (state.CommandLetter == "P")
        PutAwayItem(state, services, openCompartment);
}

} // namespace garmentia
