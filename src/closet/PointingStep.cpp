/*
 * Sorts the pointer by x into the left column, the right column or the shelf, then by y within it.
 * A hit in a column only records the compartment and the side, for later steps to use. A hit on
 * the shelf acts at once, taking a figure or putting it away as CommandLetter says.
 * PointedCompartment is cleared first, so a shelf picture or a miss leaves it 0, and RunDoorStep
 * then does nothing.
 */
#include "closet/PointingStep.h"

#include <array>

#include "closet/ClosetGeometry.h"
#include "clothing/KindSides.h"
#include "clothing/WornLists.h"
#include "drawing/StageFigures.h"

namespace garmentia {
namespace {

constexpr int ShelfRowsEndY = 44; // the pictures are pointed at above this y

// The pointer x from which each shelf place's picture is pointed at; a picture reaches to
// the next one, the last one to just before ShelfLastX, which lies on no picture.
constexpr std::array<int, ShelfPictureX.size()> ShelfPlaceFirstX{ShelfFirstX,  172, 220, 267,
                                                                 BShelfFirstX, 372, 420, 468};

// Place 1 runs from 172 to 219, just before place 2 at 220; the last place runs from 468 to 509.
int ShelfPlaceLastX(std::size_t place) {
    return place + 1 < ShelfPlaceFirstX.size() ? ShelfPlaceFirstX[place + 1] - 1 : ShelfLastX - 1;
}

bool Within(int value, int first, int last) {
    return value >= first && value <= last;
}

void PointAtColumn(ClosetState& state, int x, int y) {
    // The caller has checked that x lies in one of the two columns, so one comparison settles the
    // side. FigureX changes even when no compartment is hit.
    state.FigureX = x <= GColumn.LastX ? GFigureX : BFigureX;
    const int compartment = CompartmentAt(x, y);
    if (compartment == 0) {
        state.MessageText = PointToDoorOrShelfMessage;
        return;
    }
    // The hats compartment lies in the right column but serves both sides: its left part, up to
    // LastGHatX, is for the G figure.
    if (compartment == HatsKind && x <= LastGHatX) state.FigureX = GFigureX;
    state.PointedCompartment = compartment;
}

void TakeShelfFigure(ClosetState& state, ScreenServices& services, ShelfFigure picture) {
    (picture.GSide ? state.GFigure : state.BFigure) = picture.Figure;
    state.FigureX = picture.GSide ? GFigureX : BFigureX;
    // TakeFigure is not passed the figure or the side, so both are stored in the state first.
    TakeFigure(state, services);
}

void PutStandingFigureAway(ClosetState& state, ScreenServices& services) {
    PutFigureAway(state, services);
    // The side comes from the pointer because nothing on this path has set FigureX beforehand.
    UndressFigure(state, state.PointerX < BShelfFirstX); // the side PutFigureAway cleared
}

void PointAtShelf(ClosetState& state, ScreenServices& services, int x) {
    for (std::size_t place = 0; place < ShelfPlaceFirstX.size(); ++place) {
        // The places do not overlap, so at most one matches. At x 510 none does, and the command
        // passes without a message.
        if (!Within(x, ShelfPlaceFirstX[place], ShelfPlaceLastX(place))) continue;
        const ShelfFigure picture = FigureAtShelfPlace(static_cast<int>(place));
        // 0 means the side is free. With a figure out, "G" does nothing on that side's pictures,
        // and "P" on its own picture puts it away; "P" on another picture of the side acts only in
        // little-hands play.
        const int standing = picture.GSide ? state.GFigure : state.BFigure;
        if (standing == 0 && state.CommandLetter == "G") {
            TakeShelfFigure(state, services, picture);
        } else if (standing == picture.Figure && state.CommandLetter == "P") {
            PutStandingFigureAway(state, services);
        } else if (services.PlaysLittleHands() && standing != 0 && state.CommandLetter == "P") {
            // Another figure of a side that has one out: the two change places.
            PutStandingFigureAway(state, services);
            // The old figure must go first, because this call overwrites the number of the figure
            // standing on that side.
            TakeShelfFigure(state, services, picture);
        }
        return;
    }
}

} // namespace

int CompartmentAt(int x, int y) {
    // Starts at 1 because the unused entry 0 is all zeros and would match the point (0, 0). The
    // areas do not overlap, so the first match is the only one; the strips between doors, such as
    // y 44-50, give 0.
    for (int compartment = 1; compartment <= CompartmentCount; ++compartment) {
        const PixelRect& area =
            CompartmentLayouts[static_cast<std::size_t>(compartment)].PointerArea;
        if (Within(x, area.TopLeft.X, area.BottomRight.X) &&
            Within(y, area.TopLeft.Y, area.BottomRight.Y))
            return compartment;
    }
    return 0;
}

void RunPointingStep(ClosetState& state, ScreenServices& services) {
    state.PointedCompartment = 0;
    const int x = state.PointerX, y = state.PointerY;
    // The gaps between the columns, x 108-124 and 511-533, match neither test and leave no
    // message.
    if (Within(x, GColumn.FirstX, GColumn.LastX) || Within(x, BColumn.FirstX, BColumn.LastX)) {
        PointAtColumn(state, x, y);
    } else if (Within(x, ShelfFirstX, ShelfLastX)) {
        if (y < ShelfRowsEndY)
            PointAtShelf(state, services, x);
        else
            state.MessageText = PointToDoorOrShelfMessage;
    }
}

} // namespace garmentia
