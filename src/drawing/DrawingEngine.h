#pragma once
// The pen plotter that turns drawings into pixels. A drawing is a list of pairs: x >= 0 is a
// position (placed at FigureX + x, y), x < 0 a command with code -x and argument y.
// The pen position is PointerX/PointerY, so a replay leaves the pointer at its last point.
// The replay is in ReplayPair.cpp, the pen events in PenEvent.cpp, what they paint in
// PenStrokes.h.
#include "drawing/DrawingState.h"
#include "drawing/ExtraPairSource.h"

namespace garmentia {

class ScreenServices;

// Puts the drawing state back to its defaults before a drawing, ErrorCode to 0.
void ResetDrawingState(DrawingState& state);

// Replays one pair; commands that carry extra pairs take them from `extraPairs`.
void ReplayPair(DrawingState& state, ScreenServices& services, int x, int y,
                ExtraPairSource& extraPairs);

// Carries out one pen event at `at`; AnchorLine outside anchored-line mode is a move.
void PenEvent(DrawingState& state, ScreenServices& services, int code, Point at);

// Replays entries 1 to n of a store slot (n from entry 0; the terminator is not replayed).
void ReplayStoredDrawing(DrawingState& state, ScreenServices& services, const DrawingSlot& slot);

} // namespace garmentia
