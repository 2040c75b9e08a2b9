#include "drawing/ExtraPairSource.h"

#include "platform/ScreenServices.h"
#include "shell/ErrorTrap.h"

namespace garmentia {

void FileExtraPairs::TakePair(GameState& state, int& x, int& y) {
    Guard(state, services_.Files.ReadItem(fileNumber_, x));
    Guard(state, services_.Files.ReadItem(fileNumber_, y));
}

void SlotExtraPairs::TakePair(GameState&, int& x, int& y) {
    if (index_ < 0 || index_ + 1 >= DrawingSlotEntries) return;
    ++index_;
    const DrawingPair& pair = slot_[static_cast<std::size_t>(index_)];
    x = pair[0];
    y = pair[1];
}

} // namespace garmentia
