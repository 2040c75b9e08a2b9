/*
 * Carries out the get and put-away commands on the open compartment. RunGetAndPutStep first
 * changes the worn list of the side served, and goes on to the picture when that succeeded and
 * left a kind in ActiveKind. Getting picks an item, loads its drawing, and then either records and
 * draws it or takes the new row out again. Putting away redraws the figure from the shortened list
 * on the hidden page. ServedList and PointsAtAnotherItem answer questions about the pointer
 * without changing the state.
 */
#include "clothing/GetAndPut.h"

#include <utility>

#include "clothing/ItemColours.h"
#include "clothing/KindSides.h"
#include "clothing/PickItem.h"
#include "clothing/WornLists.h"
#include "common/ErrorTrap.h"
#include "common/WaitNotice.h"
#include "drawing/DrawStoredItem.h"
#include "drawing/RedrawPauses.h"
#include "drawing/StageFigures.h"
#include "drawing/files/LoadItemDrawing.h"
#include "library/MusicEffects.h"

namespace garmentia {
namespace {

constexpr int PutAwayPitchBase = 10;

// Returns 0 when the list changed and the command goes on (ActiveKind then names the kind).
int ChangeWornList(ClothingState& state, WornList& list, int kind, int status) {
    WornChange change;
    if (state.CommandLetter == "G")
        change = AddWorn(state, list, kind);
    else if (state.CommandLetter == "P")
        change = RemoveWorn(state, list, kind);
    else
        return status;
    state.ActiveKind = change.Kind;
    return change.Refused;
}

WornList& ListOfSide(ClothingState& state) {
    // The side comes from FigureX here but from PointerX in RunGetAndPutStep; the two must agree,
    // or GetItem would look in one figure's list for a row added to the other's.
    return state.FigureX == GFigureX ? state.GWorn : state.BWorn;
}

void GetItem(ClothingState& state, ScreenServices& services) {
    state.ActiveItem = PickItem(state, services, state.PointerX, state.PointerY).Item;
    const int status =
        LoadItemDrawing(state, services, state.ActiveKind, state.ActiveItem, TitleText);
    WornList& list = ListOfSide(state);
    if (status == 0) {
        for (int row = 1; row <= list.Count; ++row) {
            auto& entry = list.Rows[static_cast<std::size_t>(row)];
            if (entry[0] != state.ActiveKind) continue;
            // AddWorn stored the kind alone; the item is filled in once its drawing has loaded.
            // Duplicates are refused there, so the first match is the sole row.
            entry[1] = state.ActiveItem;
            break;
        }
        DrawStoredItem(state, services, state.ActiveKind, state.ActiveItem);
        return;
    }
    (void)RemoveWorn(state, list, state.ActiveKind); // only its message is replaced below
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
    // With page 0 shown and 1 hidden, drawing now goes to 1 while 0 stays in view; after the swap
    // VisiblePage is 1, and the last SetGraphicsMode call brings it into view.
    std::swap(state.VisiblePage, state.WorkPage);
    int pitch = openCompartment + PutAwayPitchBase;
    PitchTone(state, services, state.SoundLevel, pitch);
    const bool gSide = state.FigureX == GFigureX;
    // Covers the dressed figure with its stored stage image; since RemoveWorn has already run, the
    // list drawn over it lacks the garment put away.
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

const WornList* ServedList(const ClothingState& state, int compartment, int openCompartment) {
    // Kind 0 stands for no compartment, so two zeros must not count as a match.
    if (compartment == 0 || compartment != openCompartment) return nullptr;
    if (state.GFigure != 0 && KindServesG(compartment, state.PointerX)) return &state.GWorn;
    if (state.BFigure != 0 && KindServesB(compartment, state.PointerX)) return &state.BWorn;
    return nullptr;
}

bool PointsAtAnotherItem(const ClothingState& state, ScreenServices& services, int compartment,
                         int openCompartment) {
    const WornList* list = ServedList(state, compartment, openCompartment);
    if (list == nullptr) return false;
    const int worn = WornItemOf(*list, compartment);
    const int pointed = ItemOfColour(services.Screen.ReadPoint({state.PointerX, state.PointerY}));
    if (worn < 0 || pointed < 0 || pointed == worn) return false;
    // A hat of the other figure's half is not one this figure could change to.
    return compartment != HatsKind || (pointed <= LastGHatItem) == (list == &state.GWorn);
}

void DrawWornGarments(ClothingState& state, ScreenServices& services, const WornList& list) {
    const OneRedrawOfPauses pauses(state);
    for (int row = 1; row <= list.Count; ++row) {
        const auto& entry = list.Rows[static_cast<std::size_t>(row)];
        // Overwrites ActiveKind and ActiveItem row by row, so a caller that still needs the old
        // values must save them first.
        state.ActiveKind = entry[0];
        state.ActiveItem = entry[1];
        LoadItemDrawing(state, services, state.ActiveKind, state.ActiveItem, TitleText);
        DrawStoredItem(state, services, state.ActiveKind, state.ActiveItem);
    }
}

void RunGetAndPutStep(ClothingState& state, ScreenServices& services, int compartment,
                      int openCompartment) {
    const int x = state.PointerX;
    if (openCompartment == 0) state.ActiveKind = 0;
    // Starts as refused, so a compartment that is not open, a side without a figure or another
    // command letter ends the step.
    int status = 1;
    if (openCompartment == compartment) {
        if (state.GFigure != 0 && KindServesG(compartment, x))
            status = ChangeWornList(state, state.GWorn, compartment, status);
        if (state.BFigure != 0 && KindServesB(compartment, x))
            status = ChangeWornList(state, state.BWorn, compartment, status);
    }
    // A full list gives status 0 with ActiveKind 0, so both are tested.
    if (status != 0 || state.ActiveKind == 0) return;
    if (state.CommandLetter == "G")
        GetItem(state, services);
    else if (state.CommandLetter == "P")
        PutAwayItem(state, services, openCompartment);
}

} // namespace garmentia
