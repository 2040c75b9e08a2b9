/*
 * Replays the pairs of a stored drawing as pen events. ReplayStoredDrawing walks a slot and hands
 * each pair to ReplayPair, which moves the pointer or has TakeArguments file the argument, and
 * then raises PenEvent. ResetDrawingState readies the pen for a new drawing, but the replay does
 * not call it itself.
 */
#include "drawing/DrawingEngine.h"

#include <algorithm>
#include <array>

namespace garmentia {

namespace {

// A drawing begins where the previous one left the anchor, the sizes, the stagger and the
// fills: a command that does not set them (or whose extra pairs cannot be read) uses those.
constexpr std::array<int EngineState::*, 11> CarriedFields{
    &EngineState::AnchorX,      &EngineState::AnchorY,       &EngineState::BrushSize,
    &EngineState::DiscSize,     &EngineState::EllipseRadius, &EngineState::DensityApplied,
    &EngineState::StaggerStep,  &EngineState::StaggerOffset, &EngineState::FillColour,
    &EngineState::BorderColour, &EngineState::PauseTenths,
};

} // namespace

// The new pen is built aside and assigned last, because the carried fields and the shared pause
// budget are still read from the old one. Fields not copied here start at their EngineState
// defaults.
void ResetDrawingState(DrawingState& state) {
    EngineState fresh;
    for (int EngineState::*field : CarriedFields)
        fresh.*field = state.Drawing.*field;
    // The box stamp covers the extents the last drawing file gave.
    fresh.BoxWidth = state.ExtentX;
    fresh.BoxHeight = state.ExtentY;
    if (state.PausesShared) fresh.PauseLeftTenths = state.Drawing.PauseLeftTenths;
    state.Drawing = fresh;
    state.ErrorCode = 0;
}

namespace {

// Sets what a command pair carries. Returns false for the settings that raise no event.
bool TakeArguments(DrawingState& state, int code, int argument, ExtraPairSource& extraPairs) {
    EngineState& pen = state.Drawing;
    int ignored = 0;
    switch (static_cast<PenCode>(code)) {
    case PenCode::Disc:
        pen.DiscSize = argument;
        break;
    case PenCode::PenToggle:
    case PenCode::AnchorToggle:
    case PenCode::AnchorLine:
    case PenCode::BoxStamp:
        pen.BrushSize = argument;
        break;
    case PenCode::EllipseStamp:
        pen.BrushSize = argument;
        // The first extra pair gives the radius and a value that is dropped, the second the
        // aspect; the order of the two calls is the order in the file.
        extraPairs.TakePair(state, pen.EllipseRadius, ignored);
        extraPairs.TakePair(state, pen.AspectNumerator, pen.AspectDenominator);
        break;
    case PenCode::PickColour:
        pen.Colour = argument;
        break;
    case PenCode::Fill:
        extraPairs.TakePair(state, pen.FillColour, pen.BorderColour);
        break;
    case PenCode::SetBoxWidth:
        pen.BoxWidth = argument;
        return false;
    case PenCode::SetBoxHeight:
        pen.BoxHeight = argument;
        return false;
    case PenCode::SetBrushShape:
        pen.Shape = static_cast<BrushShape>(argument);
        return false;
    case PenCode::SetLineDensity:
        pen.LineDensity = argument;
        return false;
    case PenCode::TileFill:
        // The tile is kept outside the pen, so ResetDrawingState leaves it as it is.
        extraPairs.TakePair(state, state.CurrentTile, pen.BorderColour);
        break;
    case PenCode::Pause:
        pen.PauseTenths = argument;
        break;
    default:
        break;
    }
    // Codes without a case come here too: their argument is dropped, but the event is still
    // raised.
    return true;
}

} // namespace

void ReplayPair(DrawingState& state, ScreenServices& services, int x, int y,
                ExtraPairSource& extraPairs) {
    int code = 0;
    // Zero counts as a position. With FigureX 158 the pair 12,80 puts the pointer at 170,80 and
    // raises code 0; the pair -5,3 is code 5 with argument 3 and leaves the pointer where it was.
    if (x >= 0) {
        state.PointerX = state.FigureX + x;
        state.PointerY = y;
    } else {
        code = -x;
        if (!TakeArguments(state, code, y, extraPairs)) return;
    }
    PenEvent(state, services, code, {state.PointerX, state.PointerY});
}

void ReplayStoredDrawing(DrawingState& state, ScreenServices& services, const DrawingSlot& slot) {
    // Entry 0 holds the count, so pairs start at entry 1. The cap keeps the loop inside the slot,
    // and a count of 0 or less replays nothing.
    const int count = std::min<int>(slot[0][0], DrawingSlotEntries - 1);
    for (int j = 1; j <= count;) {
        SlotExtraPairs extraPairs(slot, j);
        ReplayPair(state, services, slot[static_cast<std::size_t>(j)][0],
                   slot[static_cast<std::size_t>(j)][1], extraPairs);
        // Moves past the extra pairs the command took, which would otherwise be replayed as pairs
        // of their own.
        j = extraPairs.NextEntry();
    }
}

} // namespace garmentia
