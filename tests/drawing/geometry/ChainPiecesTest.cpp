/*
 * Checks the shortcuts for lines and ellipse outlines against walking them pixel by pixel.
 * WalkLine and TraceEllipseOutline supply the reference pixels; LineSteps must find the same
 * pixels by step number, and ChainPiece must give them back as one run a row. One list of lines
 * feeds all the line tests, so a line added there is tried by each of them.
 */
#include "drawing/geometry/ChainPieces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "drawing/geometry/LineSteps.h"
#include "platform/EllipseOutline.h"
#include "platform/LineWalk.h"

namespace garmentia {
namespace {

// Lines short and long, steep and flat, every direction, ends far off the screen.
std::vector<std::pair<Point, Point>> SomeLines() {
    // Picked by hand for a single point, the same line walked both ways, exact diagonals, level
    // and upright lines, and ends at or past the 16-bit limits.
    std::vector<std::pair<Point, Point>> lines = {
        {{5, 5}, {5, 5}},
        {{0, 0}, {7, 3}},
        {{7, 3}, {0, 0}},
        {{0, 0}, {3, 7}},
        {{3, 7}, {0, 0}},
        {{0, 0}, {-9, 9}},
        {{10, 0}, {-30, 1}},
        {{0, -40}, {1, 40}},
        {{0, 0}, {640, 0}},
        {{0, 0}, {0, -350}},
        {{-32768, 5}, {32767, 9}},
        {{300, -32768}, {340, 32767}},
        {{33101, 32767}, {0, -32768}},
        {{-1, -1}, {65534, 32766}},
    };
    // A fixed seed gives the same lines in every run, so a failure can be repeated.
    unsigned seed = 11;
    const auto next = [&](int low, int high) {
        seed = seed * 1103515245u + 12345u;
        // The low bits of such a generator repeat after a short period, so they are shifted away
        // before the remainder is taken. Both low and high can come up.
        return low + static_cast<int>((seed >> 8) % static_cast<unsigned>(high - low + 1));
    };
    for (int round = 0; round < 300; ++round) {
        // A third of the lines each: close to the origin, about the screen's size, and past the
        // 16-bit range.
        const int reach = round % 3 == 0 ? 40 : round % 3 == 1 ? 700 : 40000;
        lines.push_back({{next(-reach, reach), next(-reach, reach)},
                         {next(-reach, reach), next(-reach, reach)}});
    }
    return lines;
}

std::string Text(Point from, Point to) {
    return std::to_string(from.X) + "," + std::to_string(from.Y) + " to " + std::to_string(to.X) +
           "," + std::to_string(to.Y);
}

TEST(LineSteps, EveryStepIsThePixelWalkLineVisits) {
    for (const auto& [from, to] : SomeLines()) {
        const LineSteps steps(from, to);
        std::vector<Point> walked;
        WalkLine(from, to, [&](Point at, unsigned) { walked.push_back(at); });
        // Steps are numbered from 0, so there is one pixel more than Steps; a line of a single
        // point has 0 steps and 1 pixel.
        ASSERT_EQ(steps.Steps + 1, static_cast<Wide>(walked.size())) << Text(from, to);
        // Checks every pixel of a walk shorter than 500 and samples longer ones: 40001 pixels give
        // a stride of 81.
        for (std::size_t n = 0; n < walked.size(); n += 1 + walked.size() / 500)
            ASSERT_EQ(steps.At(static_cast<Wide>(n)), walked[n]) << Text(from, to) << " step " << n;
        // Walking on from any step goes exactly where WalkLine went.
        const Wide first = steps.Steps / 3, last = std::min(steps.Steps, first + 300);
        // Starting a third of the way in makes Walk take up the line in its middle. An ASSERT
        // inside the lambda leaves only that call, so the walk goes on after a mismatch.
        steps.Walk(first, last, [&](Point at, Wide n) {
            ASSERT_EQ(at, walked[static_cast<std::size_t>(n)]) << Text(from, to) << " step " << n;
        });
    }
}

TEST(LineSteps, TheStepsInABoxAreOneStretchFoundWithoutWalking) {
    for (const auto& [from, to] : SomeLines()) {
        const LineSteps steps(from, to);
        // The boxes are a 640 by 350 screen, a small square around the origin, and a strip two
        // columns wide that steep lines cross over many rows.
        for (const auto& [left, top, right, bottom] :
             {std::array<Wide, 4>{0, 0, 639, 349}, {-20, -20, 20, 20}, {100, -40000, 101, 40000}}) {
            // inFirst stays -1 until a pixel falls inside, which is how a line that misses the box
            // is told apart below.
            Wide inFirst = -1, inLast = -2;
            const WideRange inBox = steps.StepsInBox(left, top, right, bottom);
            Wide n = 0;
            WalkLine(from, to, [&](Point at, unsigned) {
                if (at.X >= left && at.X <= right && at.Y >= top && at.Y <= bottom) {
                    if (inFirst < 0)
                        inFirst = n;
                    else
                        EXPECT_EQ(inLast, n - 1) << Text(from, to) << ": the steps inside part";
                    inLast = n;
                }
                ++n;
            });
            // For a miss only emptiness is required, not particular ends of the range.
            if (inFirst < 0) {
                EXPECT_TRUE(inBox.Empty()) << Text(from, to);
                continue;
            }
            EXPECT_EQ(inBox.First, inFirst) << Text(from, to);
            EXPECT_EQ(inBox.Last, inLast) << Text(from, to);
        }
    }
}

// The pieces hold exactly the figure's pixels, each piece one run a row.
void ExpectPiecesHoldThePixels(const std::vector<ChainPiece>& pieces,
                               const std::vector<Point>& points, const std::string& what) {
    // Pairs are row first, then x, so sorting puts them in row order.
    std::vector<std::pair<int, int>> expected, held;
    for (const Point p : points)
        expected.push_back({p.Y, p.X});
    for (const ChainPiece& piece : pieces)
        for (int row = piece.First(); row <= piece.Last(); ++row) {
            const BrushRun run = piece.RunAt(row);
            // A piece may have no empty row between First and Last.
            ASSERT_LE(run.First, run.Last) << what << ": row " << row;
            for (int x = run.First; x <= run.Last; ++x)
                held.push_back({row, x});
        }
    // Repeats are dropped on both sides, so a pixel shared by two pieces or visited twice by the
    // walk is no failure; only the sets of pixels must match.
    for (auto* pixels : {&expected, &held}) {
        std::sort(pixels->begin(), pixels->end());
        pixels->erase(std::unique(pixels->begin(), pixels->end()), pixels->end());
    }
    // Compared inside EXPECT_TRUE so that a failure names the figure and does not print the pixel
    // lists.
    EXPECT_TRUE(held == expected) << what;
}

TEST(ChainPieces, LinePiecesHoldExactlyTheRowsOfTheWalkedLine) {
    for (const auto& [from, to] : SomeLines()) {
        // Only random lines can be skipped here: the longest ones picked by hand span 65535.
        if (std::max(std::abs(Wide{to.Y} - from.Y), std::abs(Wide{to.X} - from.X)) > 70000)
            continue; // every pixel is checked
        std::vector<Point> points;
        WalkLine(from, to, [&](Point at, unsigned) { points.push_back(at); });
        const std::vector<ChainPiece> pieces = LinePieces(from, to);
        ExpectPiecesHoldThePixels(pieces, points, Text(from, to));
        for (const ChainPiece& piece : pieces) {
            const BrushRun first = piece.RunAt(piece.First()), last = piece.RunAt(piece.Last());
            const int way = piece.Way();
            if (piece.First() == piece.Last()) continue;
            // Going down the rows, a positive Way means the runs move right, a negative one left,
            // and 0 that they stay put. Only the first and last rows are compared, and a piece of
            // one row says nothing about direction.
            EXPECT_TRUE(way > 0   ? first.First <= last.First
                        : way < 0 ? first.First >= last.First
                                  : first == last)
                << Text(from, to);
        }
    }
}

TEST(ChainPieces, OutlinePiecesHoldExactlyTheRowsOfTheTracedOutline) {
    for (const EllipseAxes axes : {EllipseAxes{0, 0},
                                   {5, 0},
                                   {0, 7},
                                   {1, 1},
                                   {3, 2},
                                   {40, 13},
                                   {13, 40},
                                   {300, 229},
                                   {2, 900},
                                   {16000, 12267}}) {
        std::vector<Point> points;
        // The tracer gives offsets from the centre, so the centre is added by hand here, while
        // AddOutlinePieces takes it as an argument. A centre away from the origin shows whether it
        // is applied properly.
        TraceEllipseOutline(axes, [&](int x, int y) { points.push_back({100 + x, -50 + y}); });
        std::vector<ChainPiece> pieces;
        AddOutlinePieces({100, -50}, axes, pieces);
        ExpectPiecesHoldThePixels(pieces, points,
                                  std::to_string(axes.X) + " by " + std::to_string(axes.Y));
    }
}

// Where a quadrant is split for a leaning brush, each part's runs move at most a pixel a row
// throughout, or at least a pixel throughout.
TEST(ChainPieces, SteepPartsOfAnArcMoveAtLeastAPixelARowAndTheOthersAtMostOne) {
    for (const EllipseAxes axes : {EllipseAxes{1, 1},
                                   {3, 2},
                                   {40, 13},
                                   {13, 40},
                                   {300, 229},
                                   {2, 900},
                                   {900, 2},
                                   {7000, 9000},
                                   {32767, 25122}}) {
        std::vector<ChainPiece> quadrants, parts;
        AddOutlinePieces({0, 0}, axes, quadrants);
        for (const ChainPiece& quadrant : quadrants)
            quadrant.SplitWhereSteep(parts);
        for (const ChainPiece& part : parts) {
            // Both flags start true and each move can clear them. Moves of 0, 1, 1 leave small
            // standing, 1, 2, 5 leave large, and 0, 1, 2 clear both and fail. A part of one row
            // has no moves and passes.
            bool small = true, large = true;
            for (int row = part.First(); row < part.Last(); ++row) {
                const BrushRun a = part.RunAt(row), b = part.RunAt(row + 1);
                // Both ends of the run must keep to the bound, since they can move by different
                // amounts from one row to the next.
                for (const int move : {std::abs(b.First - a.First), std::abs(b.Last - a.Last)}) {
                    small = small && move <= 1;
                    large = large && move >= 1;
                }
            }
            EXPECT_TRUE(small || large)
                << axes.X << " by " << axes.Y << ", rows " << part.First() << " to " << part.Last();
        }
    }
}

} // namespace
} // namespace garmentia
