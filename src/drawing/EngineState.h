#pragma once
// The pen plotter's state. The pen position is not here: it lives in PointerX/PointerY.
#include <cstdint>

#include "drawing/geometry/BrushShape.h"
#include "platform/Display.h"

namespace garmentia {

enum class PenCode : int {
    Move = 0,
    Disc = 13,
    EndOfFigure = 27,
    PenToggle = 32,
    AnchorToggle = 60,
    AnchorLine = 62,
    EllipseStamp = 73,
    PickColour = 77,
    Fill = 80,
    BoxStamp = 82,
    SetBoxWidth = 247,
    SetBoxHeight = 248,
    SetBrushShape = 249,
    SetLineDensity = 250,
    TileFill = 280,
    Pause = 290,
};

// What one drawing may pause in all, in tenths of a second.
inline constexpr int DrawingPauseBudgetTenths = 50;

// Whether the pen draws: up, down, or armed for one stroke (up again once it is drawn).
enum class PenMode : int { Up = 0, Armed = 8, Down = 15 };

struct EngineState {
    int Colour = 15;
    PenMode Pen = PenMode::Up;
    int AnchorX = 0, AnchorY = 0;
    bool AnchoredLineMode = false;
    int BrushSize = 0;
    int DiscSize = 0;
    BrushShape Shape = BrushShape::Square;
    int LineDensity = 100;
    int DensityApplied = 0;
    std::uint16_t LineStyle = 0xFFFF;
    int StaggerStep = 0;
    int StaggerOffset = 0;
    int BoxWidth = Display::LastX, BoxHeight = Display::LastY;
    int EllipseRadius = 0;
    int AspectNumerator = 46, AspectDenominator = 60;
    int FillColour = 0;
    int BorderColour = 0;
    int PauseTenths = 0;
    // What is left of the pausing one drawing may do in all (each drawing starts afresh,
    // unless it is one of a redraw's: RedrawPauses.h): an item replays without reading a
    // key, so 1999 pauses would hold the game for hours.
    int PauseLeftTenths = DrawingPauseBudgetTenths;
};

} // namespace garmentia
