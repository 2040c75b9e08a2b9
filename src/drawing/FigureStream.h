#pragma once
// Streams a figure drawing straight from its open file through the drawing engine.
#include <functional>

#include "drawing/DrawingState.h"

namespace garmentia {

class ScreenServices;

// Reads the header item and the record line (extents into ExtentX/ExtentY), then replays
// pairs, their extra pairs read from the file, until the terminator, an EndOfFigure
// command, a failed read, or `stopWanted` (asked before each pair) says so. Reads go
// through the error trap: the caller turns it on and clears ErrorCode (ResetDrawingState
// does). Returns the error that ended the stream, or 0.
int StreamFigureDrawing(DrawingState& state, ScreenServices& services, int fileNumber,
                        const std::function<bool()>& stopWanted = {});

} // namespace garmentia
