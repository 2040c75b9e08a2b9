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
    // Puts the next pair into x and y. A pair that cannot be had leaves them unchanged.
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

// Takes the entries after `index` in a store slot and advances the caller's index past
// them, so the replay loop goes on behind the extra pairs. It never reads past the slot.
class SlotExtraPairs final : public ExtraPairSource {
  public:
    SlotExtraPairs(const DrawingSlot& slot, int& index) : slot_(slot), index_(index) {}
    void TakePair(DrawingState& state, int& x, int& y) override;

  private:
    const DrawingSlot& slot_;
    int& index_;
};

} // namespace garmentia
