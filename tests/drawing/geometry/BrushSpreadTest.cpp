#include "drawing/geometry/BrushSpread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/EllipseOutline.h"
#include "platform/LineWalk.h"
#include "support/PlainBrush.h"
#include "support/ScreenPages.h"

namespace garmentia {
namespace {

struct SpreadCase {
    const char* What;
    Point From, To;
};

// Huge brushes whose ends lie far off the screen, under strokes crossing it, beside it (only
// the brush's middle rows reach a column), below it, on one point, out of reach, and so far
// to the side that only the brush's edge reaches in.
const SpreadCase Strokes[] = {
    {"across, ends far off", {-1400, -900}, {2000, 1300}},
    {"right of the screen", {1100, -300}, {1150, 600}},
    {"below and left", {-700, 500}, {900, 1400}},
    {"one point", {320, 175}, {320, 175}},
    {"tall, through the middle", {300, -2000}, {310, 2500}},
    {"out of reach", {-3000, 170}, {-2000, 180}},
    {"along the brush's reach, upright", {1150, -2000}, {1151, 2500}},
    {"along the brush's reach, slanting", {1500, -900}, {700, 1300}},
};

// A figure as chains, and the pixels they stand for.
struct Figure {
    std::vector<ChainPiece> Chains;
    std::vector<Point> Points;

    void AddLine(Point from, Point to) {
        AddLinePieces(from, to, Chains);
        WalkLine(from, to, [&](Point at, unsigned) { Points.push_back(at); });
    }
    void AddOutline(Point centre, EllipseAxes axes) {
        AddOutlinePieces(centre, axes, Chains);
        TraceEllipseOutline(axes, [&](int x, int y) {
            Points.push_back({centre.X + x, centre.Y + y});
        });
    }
};

// Spreads the figure both ways and tells whether the screens agree.
::testing::AssertionResult SpreadsAgree(const Figure& figure, const BrushRows& brush) {
    Display spread, expected;
    for (Display* screen : {&spread, &expected}) {
        screen->SetGraphicsMode(0, 0);
        screen->FilledBox({0, 0}, Display::LastPoint, 0);
    }
    PaintBrushSpread(spread, 9, figure.Chains, brush);
    PaintEveryOffset(expected, figure.Points, brush, 9);
    return SameFirstPage(expected, spread);
}

// Small brushes of every shape and size under figures of a few lines each and a few pixels
// scattered: some crossing the edges, some at exactly 45 degrees (a leaning brush over them
// leaves every other pixel), some rows holding several runs.
TEST(BrushSpread, AnyBrushOverAnyFigureLeavesWhatEachPixelWidenedByEachRowLeaves) {
    unsigned seed = 7;
    const auto next = [&](int low, int high) {
        seed = seed * 1103515245u + 12345u;
        return low + static_cast<int>((seed >> 8) % static_cast<unsigned>(high - low + 1));
    };
    for (int round = 0; round < 400; ++round) {
        const int shape = next(1, 7), size = next(-3, 14);
        Figure figure;
        for (int line = next(1, 3); line > 0; --line) {
            const Point from{next(-40, 680), next(-40, 390)};
            const int length = next(0, 60), way = next(0, 3);
            const Point to = way == 0   ? Point{from.X + length, from.Y + length}
                             : way == 1 ? Point{from.X + length, from.Y - length}
                                        : Point{next(-40, 680), next(-40, 390)};
            figure.AddLine(from, to);
        }
        // A few pixels scattered close together: runs one or two pixels apart, in rows
        // that do not touch.
        const Point corner{next(-10, 640), next(-10, 350)};
        for (int pixel = next(0, 12); pixel > 0; --pixel) {
            const Point at{corner.X + next(0, 8), corner.Y + next(0, 8)};
            figure.AddLine(at, at);
        }
        // An ellipse outline, upright or flat.
        figure.AddOutline({next(-40, 680), next(-40, 390)}, {next(0, 40), next(0, 30)});
        EXPECT_TRUE(SpreadsAgree(figure, BrushRows(BrushShape{shape}, size, BrushUse::Stroke)))
            << "round " << round << ": shape " << shape << " size " << size;
    }
}

TEST(BrushSpread, HugeBrushesLeaveWhatEachPixelWidenedByEachRowLeaves) {
    for (const int shape : {1, 2, 3, 4, 5, 6, 7})
        for (const int size : {1001, 1300})
            for (const SpreadCase& stroke : Strokes) {
                Figure figure;
                figure.AddLine(stroke.From, stroke.To);
                EXPECT_TRUE(
                    SpreadsAgree(figure, BrushRows(BrushShape{shape}, size, BrushUse::Stroke)))
                    << "shape " << shape << " size " << size << ": " << stroke.What;
            }
}

// Outlines hold two runs in a row: a box round the whole screen, a box and an ellipse so far
// to the side that only the brush's edge reaches in.
TEST(BrushSpread, HugeBrushesOverOutlinesLeaveWhatEachPixelLeaves) {
    const auto box = [](Point from, Point to) {
        Figure figure;
        for (const LineSegment& side : BoxSides(from, {to.X - from.X, to.Y - from.Y}))
            figure.AddLine(side.From, side.To);
        return figure;
    };
    Figure ellipse;
    ellipse.AddOutline({1560, 175}, EllipseSemiAxes(400, 0.5));
    const std::pair<const char*, Figure> figures[] = {
        {"box round the screen", box({-800, -600}, {1500, 900})},
        {"box beside", box({1150, 100}, {1450, 250})},
        {"ellipse beside", ellipse}};
    for (const int shape : {1, 2, 3, 4, 5, 6, 7})
        for (const int size : {1001, 1300})
            for (const auto& [what, figure] : figures)
                EXPECT_TRUE(
                    SpreadsAgree(figure, BrushRows(BrushShape{shape}, size, BrushUse::Stamp)))
                    << "shape " << shape << " size " << size << ": " << what;
}

// The largest brushes placed so that only their edge crosses the screen, where a row's end is
// decided by a chain row far from it: lines upright, slanting each way and long enough that
// every screen row pairs with the whole brush; outlines so far off that their spread's edge
// runs across the screen, also under the leaning brushes.
TEST(BrushSpread, TheLargestBrushesAlongTheirEdgeLeaveWhatEachPixelLeaves) {
    struct EdgeCase {
        const char* What;
        int Size;
        Figure Shape;
    };
    const auto line = [](Point from, Point to) {
        Figure figure;
        figure.AddLine(from, to);
        return figure;
    };
    const auto outline = [](Point centre, EllipseAxes axes) {
        Figure figure;
        figure.AddOutline(centre, axes);
        return figure;
    };
    const EdgeCase cases[] = {
        {"upright, right of the screen", 32767, line({16683, -3000}, {16683, 3000})},
        {"slanting right", 32767, line({16383, -3000}, {17683, 3000})},
        {"slanting left", 32767, line({17683, -3000}, {16383, 3000})},
        {"flat, below", 32767, line({-3000, 15500}, {3000, 15300})},
        {"end above left", 32767, line({-15000, -9000}, {-14800, -7000})},
        {"long, touching the round edge", 32767, line({-31354, -20000}, {-7354, 20000})},
        {"long, touching it above", 32767, line({-31354, 20350}, {-7354, -19650})},
        {"long, along the diamond's edge", 32767, line({-36283, -20000}, {3717, 20000})},
        {"outline above left", 32767, outline({-15100, -8000}, {900, 700})},
        {"outline right of the screen", 5001, outline({4820, 175}, {2000, 1500})},
        {"outline below", 5001, outline({320, 3950}, {2400, 1700})},
        {"outline corner", 5001, outline({3900, 3100}, {1500, 1500})},
        {"outline swept up across", 5001, outline({-2000, 2600}, {1200, 900})},
        {"outline swept down across", 5001, outline({-2000, -2300}, {1200, 900})},
    };
    for (const EdgeCase& edge : cases) {
        // Only the round brush differs between strokes and stamps.
        EXPECT_TRUE(SpreadsAgree(edge.Shape, BrushRows(BrushShape{1}, edge.Size, BrushUse::Stroke)))
            << "round stroke: " << edge.What;
        for (const int shape : {1, 2, 3, 4, 5, 6, 7})
            EXPECT_TRUE(
                SpreadsAgree(edge.Shape, BrushRows(BrushShape{shape}, edge.Size, BrushUse::Stamp)))
                << "shape " << shape << ": " << edge.What;
    }
}

// Rings about the screen's size under round and diamond brushes of a few hundred rows: holes
// and corners the spread leaves open (a row holding several stretches, none reaching an
// edge), rings wholly covering the screen, just missing it or reaching in at a corner. Each
// ring comes twice in a row at other places, and each brush for strokes and for stamps, as
// stamps repeat them.
TEST(BrushSpread, RingsUnderBrushesOfHundredsOfRowsLeaveWhatEachPixelLeaves) {
    const struct {
        const char* What;
        Point Centre;
        EllipseAxes Axes;
    } rings[] = {
        {"round, a hole in the middle", {320, 175}, {200, 200}},
        {"the same further down", {300, 260}, {200, 200}},
        {"reaching in at the corners", {320, 175}, {500, 383}},
        {"the same just missing them", {320, 175}, {560, 440}},
        {"flat, across", {100, 300}, {400, 60}},
        {"tall, at the edge", {639, 0}, {50, 300}},
        {"far left, its edge inside", {-300, 175}, {450, 450}},
        {"small, off the bottom", {320, 420}, {30, 20}},
    };
    for (const int shape : {1, 7})
        for (const int size : {99, 300, 301, 1000})
            for (const BrushUse use : {BrushUse::Stroke, BrushUse::Stamp})
                for (const auto& ring : rings) {
                    Figure figure;
                    figure.AddOutline(ring.Centre, ring.Axes);
                    EXPECT_TRUE(SpreadsAgree(figure, BrushRows(BrushShape{shape}, size, use)))
                        << "shape " << shape << " size " << size << ": " << ring.What;
                }
}

} // namespace
} // namespace garmentia
