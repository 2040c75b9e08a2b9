#include <algorithm>

#include "drawing/DrawingEngine.h"
#include "drawing/LineDensity.h"
#include "drawing/PenStrokes.h"
#include "drawing/files/DrawingFormat.h"
#include "library/WaitSeconds.h"
#include "platform/ScreenServices.h"

namespace garmentia {
namespace {

// The longest pause a drawing may ask for: a figure pausing for minutes would freeze the
// game with no way out, and no drawing of ours pauses even a second.
constexpr int LongestPauseTenths = 50;

bool IsAttribute(int value) {
    return value >= 0 && value <= 15;
}

void ApplyLineDensity(EngineState& pen) {
    if (pen.LineDensity == pen.DensityApplied) return;
    LookUpLineDensity(pen.LineDensity, pen.LineStyle, pen.StaggerStep);
    pen.DensityApplied = pen.LineDensity;
}

void TogglePen(EngineState& pen, Point at) {
    if (pen.Pen != PenMode::Up) {
        pen.Pen = PenMode::Up;
        return;
    }
    pen.Pen = PenMode::Down;
    pen.AnchorX = at.X;
    pen.AnchorY = at.Y;
}

void ToggleAnchoredLines(EngineState& pen, Point at) {
    pen.Pen = PenMode::Armed;
    pen.AnchoredLineMode = !pen.AnchoredLineMode;
    if (!pen.AnchoredLineMode) return;
    pen.AnchorX = at.X;
    pen.AnchorY = at.Y;
}

// Colours the screen cannot take skip the fill rather than flood with a wrong border.
void FillArea(DrawingState& state, Display& screen, Point at) {
    const EngineState& pen = state.Drawing;
    if (IsAttribute(pen.FillColour) && IsAttribute(pen.BorderColour))
        screen.Fill(at, pen.FillColour, pen.BorderColour);
}

void TileFillArea(DrawingState& state, Display& screen, Point at) {
    const int tile = state.CurrentTile;
    if (tile < 0 || tile >= static_cast<int>(state.TileStrings.size())) return;
    const std::string& pattern = state.TileStrings[static_cast<std::size_t>(tile)];
    if (pattern.empty() || !IsAttribute(state.Drawing.BorderColour)) return;
    // A pattern the screen refuses leaves the area as it was; the drawing goes on.
    static_cast<void>(screen.TileFill(at, pattern, state.Drawing.BorderColour));
}

void PickColour(EngineState& pen, const Display& screen, Point at) {
    const int attribute = screen.ReadPoint(at);
    pen.Colour = IsAttribute(attribute) ? attribute : 0; // off the screen reads as background
}

// Step 2 of an event: what the code itself does.
void CarryOutCode(DrawingState& state, ScreenServices& services, int code, Point at) {
    EngineState& pen = state.Drawing;
    Display& screen = services.Screen;
    if (IsColourDigitCode(code)) {
        pen.Colour = ColourOfDigitCode(code);
        return;
    }
    switch (static_cast<PenCode>(code)) {
    case PenCode::Disc:
        DrawDisc(state, screen, at);
        break;
    case PenCode::PenToggle:
        TogglePen(pen, at);
        break;
    case PenCode::PickColour:
        PickColour(pen, screen, at);
        break;
    case PenCode::AnchorToggle:
        ToggleAnchoredLines(pen, at);
        break;
    case PenCode::AnchorLine:
        if (pen.AnchoredLineMode) pen.Pen = PenMode::Armed; // else a move, which does nothing here
        break;
    case PenCode::EllipseStamp:
        StampEllipse(state, screen, at);
        break;
    case PenCode::BoxStamp:
        StampBox(state, screen, at);
        break;
    case PenCode::Fill:
        FillArea(state, screen, at);
        break;
    case PenCode::TileFill:
        TileFillArea(state, screen, at);
        break;
    case PenCode::Pause: {
        const int tenths =
            std::min(std::clamp(pen.PauseTenths, 0, LongestPauseTenths), pen.PauseLeftTenths);
        pen.PauseLeftTenths -= tenths;
        WaitSeconds(state, services, tenths / 10.0);
        break;
    }
    default:
        break;
    }
}

} // namespace

void PenEvent(DrawingState& state, ScreenServices& services, int code, Point at) {
    EngineState& pen = state.Drawing;
    ApplyLineDensity(pen);
    CarryOutCode(state, services, code, at);
    if (at.X == pen.AnchorX && at.Y == pen.AnchorY) return;
    if (pen.Pen == PenMode::Up) return;
    DrawStroke(state, services.Screen, {pen.AnchorX, pen.AnchorY}, at);
    if (pen.Pen == PenMode::Armed) pen.Pen = PenMode::Up;
    pen.AnchorX = at.X;
    pen.AnchorY = at.Y;
}

} // namespace garmentia
