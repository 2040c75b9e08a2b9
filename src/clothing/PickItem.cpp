#include "clothing/PickItem.h"

#include <cmath>

#include "clothing/ItemColours.h"
#include "clothing/KindSides.h"
#include "drawing/StageFigures.h"

namespace garmentia {
namespace {

constexpr int BackgroundAttribute = 0;
constexpr int OutlineAttribute = 9;
constexpr int RandomDraws = 10;
constexpr int FallbackItem = 1;
constexpr int FallbackBHat = LastGHatItem + 1;

// The item index an attribute of ItemColours stands for; other attributes pass unchanged.
int ItemOfAttribute(int attribute) {
    const int item = ItemOfColour(attribute);
    return item >= 0 ? item : attribute;
}

bool SlotHoldsDrawing(const ClothingState& state, int slot) {
    return slot >= 0 && slot < DrawingSlots &&
           state.DrawingStore[static_cast<std::size_t>(slot)][0][0] > 0;
}

bool HatOnOtherHalf(const ClothingState& state, int item) {
    if (state.ActiveKind != HatsKind) return false;
    return state.FigureX == GFigureX ? item > LastGHatItem : item <= LastGHatItem;
}

} // namespace

void PickItem(ClothingState& state, ScreenServices& services, int x, int y, int& item,
              int& decided) {
    decided = NotDecided;
    const int attribute = services.Screen.ReadPoint({x, y});
    item = attribute;
    const int pointed = ItemOfAttribute(attribute);
    // A colour that names a hat of the other figure's half (the label's 7 on the G half, say)
    // would put that figure's hat on this one, drawn over the other side of the stage, so
    // it counts as background: a hat of this half is drawn at random.
    const bool otherHalf = pointed >= 0 && pointed < DrawingSlots && HatOnOtherHalf(state, pointed);
    if (attribute != BackgroundAttribute && attribute != OutlineAttribute && !otherHalf) {
        item = pointed;
        if (item < DrawingSlots && SlotHoldsDrawing(state, item)) decided = 0;
        return;
    }
    for (int draw = 0; draw < RandomDraws; ++draw) {
        const int slot = static_cast<int>(std::floor(10.0 * services.Random()));
        if (SlotHoldsDrawing(state, slot) && !HatOnOtherHalf(state, slot)) {
            item = slot;
            decided = 0;
            return;
        }
    }
    item = FallbackItem;
    if (state.ActiveKind == HatsKind && state.FigureX == BFigureX) item = FallbackBHat;
    decided = 0;
}

} // namespace garmentia
