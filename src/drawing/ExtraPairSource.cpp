/*
 * Supplies extra pairs either from the open file or from the slot being replayed, moving the
 * reader's position along in both cases.
 */
#include "drawing/ExtraPairSource.h"

#include "common/ErrorTrap.h"
#include "platform/ScreenServices.h"

namespace garmentia {

void FileExtraPairs::TakePair(DrawingState& state, int& x, int& y) {
    Guard(state, services_.Files.ReadItem(fileNumber_, x));
    Guard(state, services_.Files.ReadItem(fileNumber_, y));
}

void SlotExtraPairs::TakePair(DrawingState&, int& x, int& y) {
    // Index 1999 still yields entry 2000, the last one.
    if (index_ < 0 || index_ + 1 >= DrawingSlotEntries) return;
    ++index_;
    const DrawingPair& pair = slot_[static_cast<std::size_t>(index_)];
    x = pair[0];
    y = pair[1];
}

} // namespace garmentia
