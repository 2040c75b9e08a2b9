#include "drawing/BrushSpread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/EllipseOutline.h"
#include "platform/LineWalk.h"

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

// The spread the slow way: every pixel widened by every brush row that lands on the screen.
void PaintPixelByPixel(Display& screen, const std::vector<Point>& points, const BrushRows& brush) {
    for (const Point p : points) {
        const int firstJ = std::max(brush.FirstRow(), -p.Y);
        const int lastJ = std::min(brush.LastRow(), Display::Height - 1 - p.Y);
        for (int j = firstJ; j <= lastJ; ++j) {
            BrushRun run;
            if (brush.Run(j, run))
                screen.FilledBox({p.X + run.First, p.Y + j}, {p.X + run.Last, p.Y + j}, 9);
        }
    }
}

// Spreads `points` both ways and tells whether the screens agree.
bool SpreadsAgree(const std::vector<Point>& points, const BrushRows& brush) {
    Display spread, expected;
    for (Display* screen : {&spread, &expected}) {
        screen->SetGraphicsMode(0, 0);
        screen->FilledBox({0, 0}, {639, 349}, 0);
    }
    PixelRows pixels;
    for (const Point p : points)
        pixels.Add(p);
    pixels.Finish();
    PaintBrushSpread(spread, 9, pixels, brush);
    PaintPixelByPixel(expected, points, brush);
    return std::equal(spread.PageData(0), spread.PageData(0) + Display::Width * Display::Height,
                      expected.PageData(0));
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
        std::vector<Point> points;
        for (int line = next(1, 3); line > 0; --line) {
            const Point from{next(-40, 680), next(-40, 390)};
            const int length = next(0, 60), way = next(0, 3);
            const Point to = way == 0   ? Point{from.X + length, from.Y + length}
                             : way == 1 ? Point{from.X + length, from.Y - length}
                                        : Point{next(-40, 680), next(-40, 390)};
            WalkLine(from, to, [&](Point at, unsigned) { points.push_back(at); });
        }
        // A few pixels scattered close together: runs one or two pixels apart, in rows
        // that do not touch.
        const Point corner{next(-10, 640), next(-10, 350)};
        for (int pixel = next(0, 12); pixel > 0; --pixel)
            points.push_back({corner.X + next(0, 8), corner.Y + next(0, 8)});
        EXPECT_TRUE(SpreadsAgree(points, BrushRows(shape, size, BrushUse::Stroke)))
            << "round " << round << ": shape " << shape << " size " << size;
    }
}

TEST(BrushSpread, HugeBrushesLeaveWhatEachPixelWidenedByEachRowLeaves) {
    for (const int shape : {1, 2, 3, 4, 5, 6, 7})
        for (const int size : {1001, 1300})
            for (const SpreadCase& stroke : Strokes) {
                std::vector<Point> points;
                WalkLine(stroke.From, stroke.To, [&](Point at, unsigned) { points.push_back(at); });
                EXPECT_TRUE(SpreadsAgree(points, BrushRows(shape, size, BrushUse::Stroke)))
                    << "shape " << shape << " size " << size << ": " << stroke.What;
            }
}

// Outlines hold two runs in a row: a box round the whole screen, a box and an ellipse so far
// to the side that only the brush's edge reaches in.
TEST(BrushSpread, HugeBrushesOverOutlinesLeaveWhatEachPixelLeaves) {
    const auto box = [](Point from, Point to) {
        std::vector<Point> points;
        for (const auto& [a, b] : {std::pair{from, Point{to.X, from.Y}},
                                   {Point{from.X, to.Y}, to},
                                   {from, Point{from.X, to.Y}},
                                   {Point{to.X, from.Y}, to}})
            WalkLine(a, b, [&](Point at, unsigned) { points.push_back(at); });
        return points;
    };
    std::vector<Point> ellipse;
    TraceEllipseOutline(EllipseSemiAxes(400, 0.5), [&](int x, int y) {
        ellipse.push_back({1560 + x, 175 + y});
    });
    const std::pair<const char*, std::vector<Point>> figures[] = {
        {"box round the screen", box({-800, -600}, {1500, 900})},
        {"box beside", box({1150, 100}, {1450, 250})},
        {"ellipse beside", ellipse}};
    for (const int shape : {1, 6, 7})
        for (const int size : {1001, 1300})
            for (const auto& [what, points] : figures)
                EXPECT_TRUE(SpreadsAgree(points, BrushRows(shape, size, BrushUse::Stamp)))
                    << "shape " << shape << " size " << size << ": " << what;
}

} // namespace
} // namespace garmentia
