#pragma once
// The line shapes (Column, Row, Rising, Falling) draw one styled line per offset, each
// shifted by the stagger. Lines that cannot reach the screen are skipped without being
// walked, and of the others only the pixels on the screen are set, so a brush of 32767
// across the whole coordinate range stays cheap; the stagger still switches once for every
// line, drawn or not, as if all had been drawn.
#include <cstdint>
#include <vector>

#include "drawing/EngineState.h"
#include "platform/Display.h"

namespace garmentia {

// The pixels a styled line draws, in drawing order.
struct StyledLine {
    std::vector<Point> Drawn;
    int StepX = 1, StepY = 1; // the way each coordinate moves along the line
};

StyledLine TraceStyledLine(Point from, Point to, std::uint16_t style);

// Sets the pixels of `line` moved by `shift` that lie on the screen.
void DrawShiftedLine(Display& screen, int colour, const StyledLine& line, Point shift);

// The box around everything one offset draws, before it is shifted.
struct FigureBounds {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// Calls draw(shift, stagger) for every line of the pen's line shape and size whose figure
// can reach the screen, in drawing order, and leaves the pen's stagger offset where the
// last line of the brush leaves it. A stagger of o shifts Row lines down by o and the
// other shapes' lines right by o.
template <class Draw> void ForEachReachingLine(EngineState& pen, FigureBounds bounds, Draw draw);

// The numbers of the lines whose figure may reach the screen (a superset), first to last.
void ReachingLineNumbers(const EngineState& pen, FigureBounds bounds, int& first, int& last);

// The stagger offset of line `number` when the brush started at `startOffset`; the shift of
// that line; and the offset the brush leaves behind.
int StaggerOfLine(const EngineState& pen, int startOffset, int number);
Point LineShift(const EngineState& pen, int number, int stagger);
void FinishStagger(EngineState& pen, int startOffset);

// Whether every line of the brush takes the same stagger offset (set into `stagger`): so it
// is when the density is not negative or its step is 0. Solid lines staggered alike make one
// solid figure again, which a spread over the brush paints far faster.
bool UniformStagger(const EngineState& pen, int& stagger);
// How far a stagger of `stagger` moves a line: Row lines down, the others right.
Point StaggerMove(const EngineState& pen, int stagger);

template <class Draw> void ForEachReachingLine(EngineState& pen, FigureBounds bounds, Draw draw) {
    const int startOffset = pen.StaggerOffset;
    int first = 0, last = -1;
    ReachingLineNumbers(pen, bounds, first, last);
    for (int number = first; number <= last; ++number) {
        const int stagger = StaggerOfLine(pen, startOffset, number);
        draw(LineShift(pen, number, stagger), stagger);
    }
    FinishStagger(pen, startOffset);
}

} // namespace garmentia
