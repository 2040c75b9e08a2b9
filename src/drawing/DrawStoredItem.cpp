/*
 * Resets the drawing state, requests a tone, then replays the slot if filled.
 */
#include "drawing/DrawStoredItem.h"

#include "drawing/DrawingEngine.h"
#include "library/MusicEffects.h"

namespace garmentia {

void DrawStoredItem(DrawingState& state, ScreenServices& services, int kind, int item) {
    ResetDrawingState(state);
    int pitch = item + kind + 10;
    PitchTone(state, services, state.SoundLevel, pitch);
    // The reset and tone come first even for an item outside the store, which ends here without
    // the empty slot's message.
    if (item < 0 || item >= DrawingSlots) return;
    const DrawingSlot& slot = state.DrawingStore[static_cast<std::size_t>(item)];
    if (slot[0][0] == 0) {
        state.MessageText = PleaseChooseAgainMessage;
        return;
    }
    ReplayStoredDrawing(state, services, slot);
}

} // namespace garmentia
