#include "drawing/DrawStoredItem.h"

#include "drawing/DrawingEngine.h"
#include "library/MusicEffects.h"

namespace garmentia {

void DrawStoredItem(GameState& state, ScreenServices& services) {
    ResetDrawingState(state, state.ErrorCode);
    int pitch = state.ActiveItem + state.ActiveKind + 10;
    PitchTone(state, services, state.SoundLevel, pitch);
    if (state.ActiveItem < 0 || state.ActiveItem >= DrawingSlots) return;
    const DrawingSlot& slot = state.DrawingStore[static_cast<std::size_t>(state.ActiveItem)];
    if (slot[0][0] == 0) {
        state.MessageText = PleaseChooseAgainMessage;
        return;
    }
    ReplayStoredDrawing(state, services, slot);
}

} // namespace garmentia
