#pragma once
// Streams a figure drawing straight from its open file through the drawing engine.
#include <cstddef>
#include <functional>

#include "drawing/DrawingState.h"

namespace garmentia {

// The largest figure file the game reads; a larger one is treated as unreadable. A figure is
// one record, and no record holds more than 1999 pairs (what a store slot takes): written at
// their widest ("-32768,-32768," is 14 characters) they come to under 28 KiB with the header
// and record lines. The shipped figures are under 6.2 KiB (807 pairs the most), so this
// leaves a margin of five times, while a hostile figure stays a fraction of a second of work
// (the bench's "worst accepted figure" goal measures one of exactly this size).
inline constexpr std::size_t LargestFigureFileBytes = std::size_t{32} << 10;

class ScreenServices;

// Reads the header item and the record line (extents into ExtentX/ExtentY), then replays
// pairs, their extra pairs read from the file, until the terminator, an EndOfFigure
// command, a failed read, or `stopWanted` (asked before each pair) says so. Reads go
// through the error trap: the caller turns it on and clears ErrorCode (ResetDrawingState
// does). Returns the error that ended the stream, or 0.
int StreamFigureDrawing(DrawingState& state, ScreenServices& services, int fileNumber,
                        const std::function<bool()>& stopWanted = {});

} // namespace garmentia
