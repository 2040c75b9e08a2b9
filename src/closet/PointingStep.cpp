#include "closet/PointingStep.h"

#include <array>

#include "closet/ClosetGeometry.h"
#include "clothing/KindSides.h"
#include "clothing/WornLists.h"
#include "drawing/StageFigures.h"

namespace garmentia {
namespace {

constexpr int LeftColumnFirstX = 14, LeftColumnLastX = 107;
constexpr int RightColumnFirstX = 534, RightColumnLastX = 633;
constexpr int ShelfFirstX = 125, ShelfLastX = 510;
constexpr int ShelfRowsEndY = 44; // the pictures are pointed at above this y

struct ShelfPicture {
    int FirstX, LastX; // pointer x that selects it
    bool GSide;
    int Figure;
};

// x 510 lies in the shelf column but on no picture.
constexpr std::array<ShelfPicture, 8> ShelfPictures{{
    {125, 171, true, 1},
    {172, 219, true, 2},
    {220, 266, true, 3},
    {267, 318, true, 4},
    {319, 371, false, 4},
    {372, 419, false, 3},
    {420, 467, false, 2},
    {468, 509, false, 1},
}};

bool Within(int value, int first, int last) {
    return value >= first && value <= last;
}

int CompartmentAt(int x, int y) {
    for (int compartment = 1; compartment <= CompartmentCount; ++compartment) {
        const PixelRect& area =
            CompartmentLayouts[static_cast<std::size_t>(compartment)].PointerArea;
        if (Within(x, area.TopLeft.X, area.BottomRight.X) &&
            Within(y, area.TopLeft.Y, area.BottomRight.Y))
            return compartment;
    }
    return 0;
}

void PointAtColumn(ClosetState& state, int x, int y) {
    state.FigureX = x <= LeftColumnLastX ? GFigureX : BFigureX;
    const int compartment = CompartmentAt(x, y);
    if (compartment == 0) {
        state.MessageText = PointToDoorOrShelfMessage;
        return;
    }
    if (compartment == HatsKind && x <= LastGHatX) state.FigureX = GFigureX;
    state.PointedCompartment = compartment;
}

void PointAtShelf(ClosetState& state, ScreenServices& services, int x) {
    for (const ShelfPicture& picture : ShelfPictures) {
        if (!Within(x, picture.FirstX, picture.LastX)) continue;
        int& standing = picture.GSide ? state.GFigure : state.BFigure;
        if (standing == 0 && state.CommandLetter == "G") {
            standing = picture.Figure;
            state.FigureX = picture.GSide ? GFigureX : BFigureX;
            TakeFigure(state, services);
        } else if (standing == picture.Figure && state.CommandLetter == "P") {
            PutFigureAway(state, services);
            UndressFigure(state, state.PointerX < BShelfFirstX); // the side PutFigureAway cleared
        }
        return;
    }
}

} // namespace

void RunPointingStep(ClosetState& state, ScreenServices& services) {
    state.PointedCompartment = 0;
    const int x = state.PointerX, y = state.PointerY;
    if (Within(x, LeftColumnFirstX, LeftColumnLastX) ||
        Within(x, RightColumnFirstX, RightColumnLastX)) {
        PointAtColumn(state, x, y);
    } else if (Within(x, ShelfFirstX, ShelfLastX)) {
        if (y < ShelfRowsEndY)
            PointAtShelf(state, services, x);
        else
            state.MessageText = PointToDoorOrShelfMessage;
    }
}

} // namespace garmentia
