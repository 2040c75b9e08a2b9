#include "drawing/BrushSpread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/LineWalk.h"

namespace garmentia {
namespace {

struct SpreadCase {
    const char* What;
    Point From, To;
};

// Huge brushes whose ends lie far off the screen, under strokes crossing it, beside it (only
// the brush's middle rows reach a column), below it, on one point, and out of reach.
const SpreadCase Strokes[] = {
    {"across, ends far off", {-1400, -900}, {2000, 1300}},
    {"right of the screen", {1100, -300}, {1150, 600}},
    {"below and left", {-700, 500}, {900, 1400}},
    {"one point", {320, 175}, {320, 175}},
    {"tall, through the middle", {300, -2000}, {310, 2500}},
    {"out of reach", {-3000, 170}, {-2000, 180}},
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

TEST(BrushSpread, HugeBrushesLeaveWhatEachPixelWidenedByEachRowLeaves) {
    Display spread, expected;
    for (const int shape : {1, 2, 4, 5, 6, 7})
        for (const int size : {1001, 1300})
            for (const SpreadCase& stroke : Strokes) {
                for (Display* screen : {&spread, &expected}) {
                    screen->SetGraphicsMode(0, 0);
                    screen->FilledBox({0, 0}, {639, 349}, 0);
                }
                std::vector<Point> points;
                PixelRows pixels;
                WalkLine(stroke.From, stroke.To, [&](Point at, unsigned) {
                    points.push_back(at);
                    pixels.Add(at);
                });
                pixels.Finish();
                const BrushRows brush(shape, size, BrushUse::Stroke);
                PaintBrushSpread(spread, 9, pixels, brush);
                PaintPixelByPixel(expected, points, brush);
                EXPECT_TRUE(std::equal(spread.PageData(0),
                                       spread.PageData(0) + Display::Width * Display::Height,
                                       expected.PageData(0)))
                    << "shape " << shape << " size " << size << ": " << stroke.What;
            }
}

} // namespace
} // namespace garmentia
