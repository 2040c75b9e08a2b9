/*
 * Records drawing calls as one list of pairs: a position is a plain point, a command its negated
 * code with an argument. Helpers skip moves, colours and pen lifts already in force. A stroke ends
 * with the pen up, ready for the next call.
 */
#include "DrawingBuilder.h"

#include "drawing/files/DrawingFormat.h"

namespace garmentia::wardrobe {

void DrawingBuilder::Command(int code, int argument) {
    pairs_.push_back({-code, argument});
}

void DrawingBuilder::Command(PenCode code, int argument) {
    Command(static_cast<int>(code), argument);
}

void DrawingBuilder::MoveTo(Pt at) {
    // Without placed_, a first move to 0, 0 would be dropped.
    if (placed_ && at == at_) return;
    pairs_.push_back({at.X, at.Y});
    at_ = at;
    placed_ = true;
}

void DrawingBuilder::SetColour(int colour) {
    if (colour == colour_) return;
    Command(ColourDigitCode(colour), 0);
    colour_ = colour;
}

void DrawingBuilder::LiftPen() {
    // The command is a toggle, so sending it with the pen up would lower it.
    if (!penDown_) return;
    Command(PenCode::PenToggle, 1);
    penDown_ = false;
}

void DrawingBuilder::Stroke(const Path& path, int colour, int brushSize) {
    if (path.empty()) return;
    LiftPen();
    SetColour(colour);
    MoveTo(path.front());
    // Lowering the pen makes the pen position the anchor; every later position strokes.
    Command(PenCode::PenToggle, brushSize);
    penDown_ = true;
    // The first point is already the pen position, so it adds no pair.
    for (Pt point : path)
        MoveTo(point);
    LiftPen();
}

void DrawingBuilder::Fill(Pt seed, int colour, int border) {
    LiftPen();
    MoveTo(seed);
    Command(PenCode::Fill, 0);
    // Pushed directly, so operands equal to the current position are kept and at_ stays on the
    // seed.
    pairs_.push_back({colour, border});
}

void DrawingBuilder::TileFill(Pt seed, int tile, int border) {
    LiftPen();
    MoveTo(seed);
    Command(PenCode::TileFill, 0);
    pairs_.push_back({tile, border});
}

void DrawingBuilder::Dot(Pt centre, int size, int colour) {
    LiftPen();
    SetColour(colour);
    MoveTo(centre);
    Command(PenCode::Disc, size);
}

void DrawingBuilder::EndFigure() {
    Command(PenCode::EndOfFigure, 0);
}

} // namespace garmentia::wardrobe
