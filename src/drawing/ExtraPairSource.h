#pragma once
// Where the extra pairs of the ellipse, fill and tile-fill commands come from: the open
// figure file while a figure is streamed, the following store entries while a stored
// drawing is replayed.
#include "drawing/DrawingState.h"

namespace garmentia {

class ScreenServices;

class ExtraPairSource {
  public:
    virtual ~ExtraPairSource() = default;
    // Puts the next pair into x and y, the fields of the state the command sets. A pair
    // that cannot be had leaves them unchanged (a file that fails after x leaves y), and the
    // game relies on that: such a command keeps what the last drawing left in those fields.
    virtual void TakePair(DrawingState& state, int& x, int& y) = 0;
};

// Reads from an open sequential file; failures go through the error trap as every read
// of a figure file does.
class FileExtraPairs final : public ExtraPairSource {
  public:
    FileExtraPairs(ScreenServices& services, int fileNumber)
        : services_(services), fileNumber_(fileNumber) {}
    void TakePair(DrawingState& state, int& x, int& y) override;

  private:
    ScreenServices& services_;
    int fileNumber_;
};

// Takes the entries after entry `index` of a store slot, one a pair; the replay loop goes
// on at NextEntry(), behind the extra pairs taken. It never reads past the slot.
class SlotExtraPairs final : public ExtraPairSource {
  public:
    SlotExtraPairs(const DrawingSlot& slot, int index) : slot_(slot), index_(index) {}
    void TakePair(DrawingState& state, int& x, int& y) override;
    int NextEntry() const { return index_ + 1; }

  private:
    const DrawingSlot& slot_;
    int index_; // the last entry taken
};

} // namespace garmentia
