/*
 * Draws a brush as shifted copies of one styled line that is walked only once. The range of line
 * numbers that may reach the screen is worked out first, then each line's stagger and shift follow
 * from its number alone, so skipped lines cost nothing. Within a line, binary searches cut the
 * pixel list to the part on the screen. The pen's stagger offset carries over from one brush to
 * the next and has to be finished after the last line.
 */
#include "drawing/LineBrush.h"

#include <algorithm>
#include <cstdlib>

#include "drawing/BrushFootprint.h"
#include "drawing/WideCoordinates.h"
#include "platform/LineWalk.h"

namespace garmentia {
namespace {

// Indices of `drawn` whose coordinate (picked by `coordinate`, moving the way `step` says)
// plus `shift` lies in 0..last; a coordinate that moves one way only keeps them together.
template <class Coordinate>
void KeepWithin(const std::vector<Point>& drawn, int step, int shift, std::int64_t last,
                Coordinate coordinate, std::size_t& begin, std::size_t& end) {
    // Along the line step * coordinate never falls.
    const auto key = [&](const Point& at) {
        return static_cast<std::int64_t>(step) * coordinate(at);
    };
    // For a falling coordinate the key is negated, so the limits swap and change sign. With step
    // -1, shift 5 and last 9, keys -4 to 5 are kept: coordinates 4 down to -5, which land on 9 to
    // 0.
    const std::int64_t low = step > 0 ? -shift : shift - last;
    const std::int64_t high = step > 0 ? last - shift : shift;
    const auto from = std::partition_point(drawn.begin(), drawn.end(),
                                           [&](const Point& at) { return key(at) < low; });
    const auto to = std::partition_point(drawn.begin(), drawn.end(),
                                         [&](const Point& at) { return key(at) <= high; });
    // The range is only ever narrowed, so a call for x and one for y together leave the pixels
    // that pass both.
    begin = std::max(begin, static_cast<std::size_t>(from - drawn.begin()));
    end = std::min(end, static_cast<std::size_t>(to - drawn.begin()));
}

// The numbers n with low <= slope * n + base <= high narrow [first, last]; slope -1, 0 or 1.
void Narrow(int slope, std::int64_t base, std::int64_t low, std::int64_t high, std::int64_t& first,
            std::int64_t& last) {
    // A coordinate that is the same for every line lets all of them through or none.
    if (slope == 0) {
        if (base < low || base > high) last = first - 1;
        return;
    }
    // With slope -1 the bounds trade places: base 3 and limits 0 to 10 give n from -7 to 3.
    const std::int64_t from = slope > 0 ? low - base : base - high;
    const std::int64_t to = slope > 0 ? high - base : base - low;
    first = std::max(first, from);
    last = std::min(last, to);
}

bool IsRow(const EngineState& pen) {
    return pen.Shape == static_cast<int>(BrushShape::Row);
}

} // namespace

StyledLine TraceStyledLine(Point from, Point to, std::uint16_t style) {
    StyledLine line;
    // Equal coordinates give -1, which does no harm: a constant key is in order either way.
    line.StepX = from.X < to.X ? 1 : -1;
    line.StepY = from.Y < to.Y ? 1 : -1;
    WalkLine(from, to, [&](Point at, unsigned place) {
        if (StyleDraws(style, place)) line.Drawn.push_back(at);
    });
    return line;
}

void DrawShiftedLine(Display& screen, int colour, const StyledLine& line, Point shift) {
    std::size_t begin = 0, end = line.Drawn.size();
    KeepWithin(
        line.Drawn, line.StepX, shift.X, LastScreenColumn, [](const Point& at) { return at.X; },
        begin, end);
    KeepWithin(
        line.Drawn, line.StepY, shift.Y, LastScreenRow, [](const Point& at) { return at.Y; }, begin,
        end);
    // If no pixel passes both cuts, begin may lie beyond end and the loop does not run.
    for (std::size_t index = begin; index < end; ++index)
        screen.SetPoint({line.Drawn[index].X + shift.X, line.Drawn[index].Y + shift.Y}, colour);
}

void ReachingLineNumbers(const EngineState& pen, FigureBounds bounds, int& first, int& last) {
    // The stagger moves a line and may widen its figure: allow for both.
    const std::int64_t margin =
        2 * std::max(std::abs(pen.StaggerOffset), std::abs(pen.StaggerStep));
    const BrushOffset origin = BrushLineOffset(pen.Shape, pen.BrushSize, 0);
    const BrushOffset next = BrushLineOffset(pen.Shape, pen.BrushSize, 1);
    std::int64_t from = 0, to = BrushLineCount(pen.BrushSize) - 1;
    Narrow(next.I - origin.I, origin.I, -bounds.Right - margin,
           LastScreenColumn - bounds.Left + margin, from, to);
    Narrow(next.J - origin.J, origin.J, -bounds.Bottom - margin,
           LastScreenRow - bounds.Top + margin, from, to);
    first = static_cast<int>(from);
    // An empty range always comes out as last = first - 1, however far apart the bounds had moved.
    last = static_cast<int>(std::max(to, from - 1));
}

int StaggerOfLine(const EngineState& pen, int startOffset, int number) {
    if (pen.LineDensity >= 0) return startOffset;
    // Each line switches the offset: to 0 when it is not 0, else to the step.
    const bool firstIsZero = startOffset != 0;
    return (number % 2 == 0) == firstIsZero ? 0 : pen.StaggerStep;
}

Point StaggerMove(const EngineState& pen, int stagger) {
    return IsRow(pen) ? Point{0, stagger} : Point{stagger, 0};
}

Point LineShift(const EngineState& pen, int number, int stagger) {
    const BrushOffset offset = BrushLineOffset(pen.Shape, pen.BrushSize, number);
    const Point move = StaggerMove(pen, stagger);
    return {offset.I + move.X, offset.J + move.Y};
}

bool UniformStagger(const EngineState& pen, int& stagger) {
    if (pen.LineDensity >= 0) {
        stagger = pen.StaggerOffset;
        return true;
    }
    // With a negative density and step 0 both alternatives are 0, even if the start offset was
    // not. When the result is false, this 0 holds for only some of the lines.
    stagger = 0;
    return pen.StaggerStep == 0;
}

void FinishStagger(EngineState& pen, int startOffset) {
    // Takes the brush's last line, not the last one drawn. Three lines from offset 0 with step 3
    // leave 3, so the next brush begins with 0.
    pen.StaggerOffset = StaggerOfLine(pen, startOffset, BrushLineCount(pen.BrushSize) - 1);
}

} // namespace garmentia
