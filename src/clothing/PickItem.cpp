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

ItemPick PickItem(ClothingState& state, ScreenServices& services, int x, int y) {
    const int attribute = services.Screen.ReadPoint({x, y});
    const int pointed = ItemOfAttribute(attribute);
    // A colour that names a hat of the other figure's half (the label's 7 on the G half, say)
    // would put that figure's hat on this one, drawn over the other side of the stage, so
    // it counts as background: a hat of this half is drawn at random.
    const bool otherHalf = pointed >= 0 && pointed < DrawingSlots && HatOnOtherHalf(state, pointed);
    if (attribute != BackgroundAttribute && attribute != OutlineAttribute && !otherHalf) {
        const bool filled = pointed < DrawingSlots && SlotHoldsDrawing(state, pointed);
        return {pointed, filled ? 0 : NotDecided};
    }
    for (int draw = 0; draw < RandomDraws; ++draw) {
        const int slot = static_cast<int>(std::floor(10.0 * services.Random()));
        if (SlotHoldsDrawing(state, slot) && !HatOnOtherHalf(state, slot)) return {slot, 0};
    }
    const bool bHat = state.ActiveKind == HatsKind && state.FigureX == BFigureX;
    return {bHat ? FallbackBHat : FallbackItem, 0};
}

} // namespace garmentia
