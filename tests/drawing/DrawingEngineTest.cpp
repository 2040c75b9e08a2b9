#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/ErrorTrap.h"
#include "drawing/DrawingEngine.h"
#include "drawing/LineDensity.h"
#include "drawing/PenStrokes.h"
#include "drawing/RedrawPauses.h"
#include "drawing/files/DrawingRecordReader.h"
#include "drawing/geometry/BrushFootprint.h"
#include "support/DrawingRig.h"
#include "support/PlainBrush.h"
#include "support/ScreenPages.h"

namespace garmentia {
namespace {

class DrawingEngine : public DrawingRig {
  public:
    Display& Screen() { return services.Screen; }
    EngineState& Pen() { return state.Drawing; }
    // The brush of a comparison with `plain` drawing; both screens cleared.
    EngineState& SetBrush(int shape, int size, int density, int colour,
                          std::initializer_list<Display*> screens, bool viewport = false) {
        for (Display* display : screens) {
            display->SetGraphicsMode(0, 0); // keeps the page: clear it
            display->ResetViewport();
            display->FilledBox({0, 0}, Display::LastPoint, 0);
            if (viewport) display->SetViewport({100, 50}, {400, 200});
        }
        EngineState& pen = state.Drawing;
        pen.Shape = BrushShape{shape};
        pen.BrushSize = size;
        pen.Colour = colour;
        pen.LineDensity = density;
        LookUpLineDensity(density, pen.LineStyle, pen.StaggerStep);
        return pen;
    }
};

// A drawing begins where the previous one left the anchor, sizes, stagger and fills; what
// else it set starts anew.
TEST_F(DrawingEngine, ResetKeepsTheCarriedFieldsAndTakesTheBoxFromTheExtents) {
    EngineState& pen = state.Drawing;
    pen.AnchorX = 7;
    pen.BrushSize = 9;
    pen.StaggerOffset = 1;
    pen.DensityApplied = -50;
    pen.Colour = 3;
    pen.Pen = PenMode::Down;
    pen.AnchoredLineMode = true;
    pen.Shape = BrushShape::Column;
    pen.LineDensity = -50;
    pen.LineStyle = 0x8888;
    pen.AspectDenominator = 0;
    state.ExtentX = 120;
    state.ExtentY = 80;
    state.ErrorCode = 53;
    ResetDrawingState(state);
    EXPECT_EQ(state.ErrorCode, 0);
    EXPECT_EQ(pen.BoxWidth, 120);
    EXPECT_EQ(pen.BoxHeight, 80);
    EXPECT_EQ(pen.AnchorX, 7);
    EXPECT_EQ(pen.BrushSize, 9);
    EXPECT_EQ(pen.StaggerOffset, 1);
    EXPECT_EQ(pen.DensityApplied, -50);
    const EngineState start;
    EXPECT_EQ(pen.Colour, start.Colour);
    EXPECT_EQ(pen.Pen, start.Pen);
    EXPECT_EQ(pen.AnchoredLineMode, start.AnchoredLineMode);
    EXPECT_EQ(pen.Shape, start.Shape);
    EXPECT_EQ(pen.LineDensity, start.LineDensity);
    EXPECT_EQ(pen.LineStyle, start.LineStyle);
    EXPECT_EQ(pen.AspectDenominator, start.AspectDenominator);
}

TEST_F(DrawingEngine, PositionsLandAtFigureXAndStrokeWhileThePenIsDown) {
    state.FigureX = 158;
    Replay({{2, 10}, {-52, 0}, {-32, 1}, {12, 10}, {-32, 0}, {20, 30}});
    EXPECT_EQ(state.PointerX, 178);
    EXPECT_EQ(state.PointerY, 30);
    for (int x = 160; x <= 170; ++x)
        EXPECT_EQ(At(x, 10), 4) << x;
    EXPECT_EQ(CountSet(), 11); // pen up for the last move: nothing more
}

struct ColourCase {
    int Code;
    int Colour;
};

TEST_F(DrawingEngine, ColourDigitsSetTheColour) {
    for (const ColourCase c :
         {ColourCase{48, 0}, {57, 9}, {65, 10}, {70, 15}, {58, 15}, {64, 15}}) {
        state.Drawing.Colour = 15;
        PenEvent(state, services, c.Code, {0, 0});
        EXPECT_EQ(state.Drawing.Colour, c.Colour) << c.Code;
    }
}

TEST_F(DrawingEngine, RoundBrushOfSizeFourStrokesElevenRows) {
    // A vertical stroke with the round size-4 brush covers x-2 .. x+2 at its middle row.
    Replay({{-249, 1}, {100, 100}, {-32, 4}, {100, 120}});
    for (int x = 98; x <= 102; ++x)
        EXPECT_EQ(At(x, 110), 15) << x;
    EXPECT_EQ(At(97, 110), 0);
    EXPECT_EQ(At(103, 110), 0);
    EXPECT_EQ(At(100, 98), 0); // (0, -2) is not in the stroke footprint
    EXPECT_EQ(At(100, 99), 15);
}

TEST_F(DrawingEngine, NegativeDensityStaggersColumnLines) {
    Replay({{-249, 2}, {-250, -50}, {100, 100}, {-32, 4}, {120, 100}});
    EXPECT_EQ(state.Drawing.LineStyle, 0xAAAA);
    // Rows 98 and 100 are shifted right by one pixel, rows 99 and 101 are not.
    for (int row : {98, 100}) {
        EXPECT_EQ(At(101, row), 15) << row;
        EXPECT_EQ(At(100, row), 0) << row;
        EXPECT_EQ(At(102, row), 0) << row;
        EXPECT_EQ(At(121, row), 15) << row;
    }
    for (int row : {99, 101}) {
        EXPECT_EQ(At(100, row), 15) << row;
        EXPECT_EQ(At(101, row), 0) << row;
        EXPECT_EQ(At(120, row), 15) << row;
    }
    EXPECT_EQ(state.Drawing.StaggerOffset, 0);

    // Three lines leave the offset at 1, and the next drawing starts from there.
    ResetDrawingState(state);
    Replay({{-249, 2}, {-250, -50}, {100, 200}, {-32, 3}, {110, 200}});
    EXPECT_EQ(state.Drawing.StaggerOffset, 1);
    ResetDrawingState(state);
    EXPECT_EQ(state.Drawing.StaggerOffset, 1);
}

TEST_F(DrawingEngine, DensityOutsideTheTableKeepsTheStyle) {
    Replay({{-250, 20}, {0, 0}});
    EXPECT_EQ(state.Drawing.LineStyle, 0x8888);
    EXPECT_EQ(state.Drawing.StaggerStep, 2);
    Replay({{-250, 55}, {0, 0}});
    EXPECT_EQ(state.Drawing.LineStyle, 0x8888);
    EXPECT_EQ(state.Drawing.StaggerStep, 2);
    EXPECT_EQ(state.Drawing.DensityApplied, 55);
}

TEST_F(DrawingEngine, AnchorLineDrawsFromTheAnchorToThePenPosition) {
    // Turning the mode on arms one stroke to (20,10); two moves with the pen up draw
    // nothing; AnchorLine then draws from (20,10) straight to (50,40).
    Replay({{10, 10}, {-60, 1}, {20, 10}, {30, 40}, {50, 40}});
    EXPECT_EQ(CountSet(), 11);
    Replay({{-62, 1}});
    EXPECT_EQ(At(35, 25), 15);
    EXPECT_EQ(At(40, 40), 0);
    EXPECT_EQ(CountSet(), 11 + 30);
    EXPECT_EQ(state.Drawing.Pen, PenMode::Up);
}

TEST_F(DrawingEngine, AnchorLineOutsideTheModeBecomesAMove) {
    PenEvent(state, services, 62, {5, 5});
    EXPECT_EQ(state.Drawing.Pen, PenMode::Up) << "the pen is not armed";
    PenEvent(state, services, 0, {40, 5});
    EXPECT_EQ(CountSet(), 0);
}

TEST_F(DrawingEngine, DiscWithThePenUpDrawsOnlyTheDisc) {
    Replay({{100, 100}, {-13, 3}});
    EXPECT_EQ(CountSet(), 5);
    EXPECT_EQ(At(100, 99), 15);
    EXPECT_EQ(At(101, 100), 15);
    EXPECT_EQ(At(101, 101), 0);
}

TEST_F(DrawingEngine, PickColourTakesTheAttributeUnderThePen) {
    services.Screen.SetPoint({50, 50}, 9);
    Replay({{50, 50}, {-77, 3}});
    EXPECT_EQ(state.Drawing.Colour, 9);
    Replay({{700, 50}, {-77, 3}}); // off the screen reads as the background
    EXPECT_EQ(state.Drawing.Colour, 0);
}

TEST_F(DrawingEngine, ShapesOutsideOneToSevenDrawNothingButMoveThePen) {
    for (int shape : {0, 8}) {
        ResetDrawingState(state);
        Replay({{-249, shape}, {10, 10}, {-32, 3}, {40, 40}, {-82, 3}, {-73, 3}, {5, 0}, {1, 1}});
        EXPECT_EQ(CountSet(), 0) << shape;
        EXPECT_EQ(state.PointerX, 40);
        EXPECT_EQ(state.Drawing.AnchorX, 40);
    }
}

TEST_F(DrawingEngine, BoxStampOutlinesFromThePenPosition) {
    Replay({{-247, 5}, {-248, 3}, {10, 10}, {-82, 1}});
    EXPECT_EQ(At(10, 10), 15);
    EXPECT_EQ(At(15, 13), 15);
    EXPECT_EQ(At(12, 11), 0);
    EXPECT_EQ(CountSet(), 2 * 6 + 2 * 2);
}

TEST_F(DrawingEngine, ExtraPairsAreTakenFromTheFollowingEntries) {
    // If the extra pairs were replayed as pairs they would lower the pen and set shape 0.
    Replay({{-73, 1}, {-32, 1}, {-249, 0}, {10, 10}, {20, 20}});
    EXPECT_EQ(state.Drawing.EllipseRadius, -32);
    EXPECT_EQ(state.Drawing.AspectNumerator, -249);
    EXPECT_EQ(state.Drawing.AspectDenominator, 0);
    EXPECT_EQ(state.Drawing.Shape, BrushShape::Square);
    EXPECT_EQ(state.Drawing.Pen, PenMode::Up);
    EXPECT_EQ(CountSet(), 0);
}

TEST_F(DrawingEngine, ExtraPairsOfAStreamedFigureComeFromTheFile) {
    files.Files["FIG.DWG"] = "4,15\r\n2,";
    ASSERT_EQ(services.Files.Open(1, "FIG.DWG", FileMode::Input), 0);
    FileExtraPairs fromFile(services, 1);
    ReplayPair(state, services, -80, 0, fromFile);
    EXPECT_EQ(state.Drawing.FillColour, 4);
    EXPECT_EQ(state.Drawing.BorderColour, 15);
    EXPECT_EQ(CountSet(), Display::Width * Display::Height);

    {
        const ErrorTrap trap(state); // a figure is read with the trap on
        ReplayPair(state, services, -280, 0, fromFile);
    }
    EXPECT_EQ(state.CurrentTile, 2);
    EXPECT_NE(state.ErrorCode, 0);
    EXPECT_EQ(state.Drawing.BorderColour, 15); // the failed read left it
}

TEST_F(DrawingEngine, StampsAndFillsOfUsableValuesDraw) {
    state.TileStrings[2] = std::string("\xFF\x00\x00\x00", 4);
    Replay({{100, 100}, {-280, 0}, {2, 15}});
    EXPECT_EQ(At(0, 0), 1);
    EXPECT_EQ(At(639, 349), 1);
}

// Values the screen cannot take: the drawing goes on and nothing harmful is drawn.
TEST_F(DrawingEngine, UnusableFillValuesLeaveTheScreen) {
    state.TileStrings[3] = std::string("\xFF\x00\x00\x00", 4);
    const std::vector<std::vector<std::pair<int, int>>> cases = {
        {{-80, 0}, {16, 15}},  {{-80, 0}, {4, -1}},  {{-280, 0}, {11, 15}},
        {{-280, 0}, {-1, 15}}, {{-280, 0}, {5, 15}}, {{-280, 0}, {3, 16}},
    };
    for (const auto& pairs : cases) {
        DrawingSlot slot{};
        slot[0] = {3, 0};
        slot[1] = {50, 50};
        for (std::size_t k = 0; k < pairs.size(); ++k)
            slot[k + 2] = {static_cast<std::int16_t>(pairs[k].first),
                           static_cast<std::int16_t>(pairs[k].second)};
        ReplayStoredDrawing(state, services, slot);
        EXPECT_EQ(CountSet(), 0) << pairs[1].first << "," << pairs[1].second;
    }
}

std::string BrushText(int shape, int size, int density) {
    return "shape " + std::to_string(shape) + " size " + std::to_string(size) + " density " +
           std::to_string(density);
}

// A staggered brush: the shape, and the lines (strokes) or boxes (stamps) it must leave, in
// the order drawn, as corner pairs.
struct StaggerCase {
    int Shape;
    std::vector<std::pair<Point, Point>> Drawn;
};

// Replays `pairs` with each shape of `cases` from a stagger of 0 and compares the screen with
// the lines or boxes of the case drawn one by one in `style`.
void ExpectStaggered(DrawingEngine& rig, const std::vector<StaggerCase>& cases, bool boxes,
                     std::uint16_t style, int offsetAfter,
                     const std::function<void(int shape)>& replay) {
    for (const StaggerCase& c : cases) {
        Display expected;
        expected.SetGraphicsMode(0, 0);
        for (const auto& [from, to] : c.Drawn)
            boxes ? expected.Box(from, to, 15, style) : expected.Line(from, to, 15, style);
        rig.Screen().FilledBox({0, 0}, Display::LastPoint, 0);
        rig.Pen().StaggerOffset = 0;
        replay(c.Shape);
        EXPECT_TRUE(SameFirstPage(rig.Screen(), expected)) << "shape " << c.Shape;
        EXPECT_EQ(rig.Pen().StaggerOffset, offsetAfter) << "shape " << c.Shape;
    }
}

// Density -50: style 0xAAAA, stagger step 1; brush of 3.
TEST_F(DrawingEngine, StaggeredShapesShiftEachLineByTheOffset) {
    const std::vector<StaggerCase> cases = {
        {2, {{{101, 99}, {107, 102}}, {{100, 100}, {106, 103}}, {{101, 101}, {107, 104}}}},
        {3, {{{99, 101}, {105, 104}}, {{100, 100}, {106, 103}}, {{101, 101}, {107, 104}}}},
        {4, {{{100, 101}, {106, 104}}, {{100, 100}, {106, 103}}, {{102, 99}, {108, 102}}}},
        {5, {{{100, 99}, {106, 102}}, {{100, 100}, {106, 103}}, {{102, 101}, {108, 104}}}},
    };
    ExpectStaggered(*this, cases, false, 0xAAAA, 1, [&](int shape) {
        Replay({{-250, -50}, {-249, shape}, {100, 100}, {-32, 3}, {106, 103}});
    });
}

// Box 6 x 4 at (50, 60), density -20 (style 0x8888, step 2), brush of 2.
TEST_F(DrawingEngine, StaggeredBoxStampsShiftAndWidenByTheOffset) {
    const std::vector<StaggerCase> cases = {
        {2, {{{52, 59}, {60, 63}}, {{50, 60}, {56, 64}}}},
        {3, {{{49, 62}, {55, 68}}, {{50, 60}, {56, 64}}}},
        {4, {{{51, 61}, {59, 65}}, {{50, 60}, {56, 64}}}},
        {5, {{{51, 59}, {59, 63}}, {{50, 60}, {56, 64}}}},
    };
    ExpectStaggered(*this, cases, true, 0x8888, 0, [&](int shape) {
        Replay({{-250, -20}, {-249, shape}, {-247, 6}, {-248, 4}, {50, 60}, {-82, 2}});
    });
}

// However a brush is worked out, it must leave exactly what one primitive per offset leaves:
// every shape, small and large sizes, staggered or not, off the screen and in a viewport.
TEST_F(DrawingEngine, BrushesDrawExactlyWhatOnePrimitivePerOffsetDraws) {
    Display& screen = services.Screen;
    Display expected;
    EngineState plainPen;
    PlainBrush plain{plainPen, expected};
    const auto check = [&](const std::string& what) {
        EXPECT_TRUE(SameFirstPage(screen, expected)) << what;
        EXPECT_EQ(state.Drawing.StaggerOffset, plainPen.StaggerOffset) << what;
    };
    for (const bool viewport : {false, true})
        for (int shape = 0; shape <= 8; ++shape)
            for (const int size : {0, 1, 2, 3, 4, 5, 9, 20, 41, -3, -30000})
                for (const int density : {100, -50, -20}) {
                    EngineState& pen =
                        SetBrush(shape, size, density, 9, {&screen, &expected}, viewport);
                    pen.BoxWidth = 60;
                    pen.BoxHeight = -20;
                    pen.EllipseRadius = 15;
                    pen.AspectNumerator = 46;
                    plainPen = pen;
                    const std::string what = BrushText(shape, size, density);
                    DrawStroke(state, screen, {100, 100}, {130, 117});
                    plain.Stroke({100, 100}, {130, 117});
                    DrawStroke(state, screen, {-40, 300}, {700, -20});
                    plain.Stroke({-40, 300}, {700, -20});
                    check(what + " strokes");
                    StampBox(state, screen, {600, 300});
                    plain.Box({600, 300});
                    StampBox(state, screen, {-50, 180});
                    plain.Box({-50, 180});
                    check(what + " boxes");
                    StampEllipse(state, screen, {10, 10});
                    plain.Ellipse({10, 10}, 46.0f / 60.0f);
                    pen.AspectNumerator = plainPen.AspectNumerator = 0;
                    StampEllipse(state, screen, {200, 120});
                    plain.Ellipse({200, 120}, 0.0);
                    check(what + " ellipses");
                }
}

// Line shapes of many lines are painted as the union of their lines: the same pixels and the
// same stagger left behind, for every direction, stagger step and style, steep and shallow
// strokes, strokes mostly off the screen, and box outlines.
TEST_F(DrawingEngine, ManyLinedBrushesDrawExactlyWhatOneLinePerOffsetDraws) {
    Display& screen = services.Screen;
    Display expected;
    EngineState plainPen;
    PlainBrush plain{plainPen, expected};
    const std::pair<Point, Point> strokes[] = {{{100, 100}, {130, 117}},
                                               {{300, -500}, {310, 900}},
                                               {{-900, 20}, {1500, 40}},
                                               {{5, 5}, {5, 5}},
                                               {{700, 400}, {-3000, -30}}};
    for (const int shape : {2, 3, 4, 5})
        for (const int size : {48, 101, 640, 1001})
            for (const int density : {-50, -10, -70, 50}) {
                EngineState& pen = SetBrush(shape, size, density, 12, {&screen, &expected});
                pen.StaggerOffset = size % 2 == 0 ? 0 : pen.StaggerStep;
                pen.BoxWidth = 90;
                pen.BoxHeight = 30;
                plainPen = pen;
                const std::string what = BrushText(shape, size, density);
                for (const auto& [from, to] : strokes) {
                    DrawStroke(state, screen, from, to);
                    plain.Stroke(from, to);
                }
                EXPECT_TRUE(SameFirstPage(screen, expected)) << what << " strokes";
                StampBox(state, screen, {320, 170});
                plain.Box({320, 170});
                EXPECT_TRUE(SameFirstPage(screen, expected)) << what << " boxes";
                EXPECT_EQ(pen.StaggerOffset, plainPen.StaggerOffset) << what;
            }
}

// Figures far larger than the screen (strokes from one end of the coordinates to the other,
// box sides 32767 long, ellipses of radius 32767) are cut to what can reach the screen before
// they are drawn: the screen must show exactly what one primitive per offset leaves. Brushes
// of every shape, short and long enough to close the styles' gaps, staggered or not.
TEST_F(DrawingEngine, HugeFiguresDrawExactlyWhatOnePrimitivePerOffsetDraws) {
    Display& screen = services.Screen;
    Display expected;
    EngineState plainPen;
    PlainBrush plain{plainPen, expected};
    const std::pair<Point, Point> strokes[] = {
        {{300, -32768}, {340, 32767}},      // top to bottom through the screen
        {{0, 175}, {32767, 170}},           // along it
        {{-30000, -20000}, {30000, 20000}}, // corner to corner and on
        {{32767, -32000}, {-32000, 32767}}, // along the rising brush's lines
        {{32000, -32000}, {-31000, 32767}}, // nearly so
        {{639, -30000}, {642, 30000}},      // down the right edge
        {{-20000, 349}, {20000, 352}},      // along the bottom edge
    };
    const std::pair<Point, Point> boxes[] = {{{300, -16000}, {32767, 32767}},
                                             {{-20000, -20000}, {32767, 32767}},
                                             {{600, 300}, {-32768, -32768}}};
    struct Ring {
        Point Centre;
        int Radius, Numerator, Denominator;
    };
    const Ring rings[] = {{{320, 175}, 32767, 46, 60}, {{32767, 175}, 32767, 46, 60},
                          {{320, 175}, 20000, 1, 2},   {{320, 100}, 300, 0, 1},
                          {{-100, 175}, 400, 2, 1},    {{30, 30}, 5, 46, 60}};
    struct Brush {
        int Shape, Size, Density;
    };
    std::vector<Brush> brushes;
    for (const int shape : {1, 6, 7})
        for (const int size : {1, 3, 4, 9})
            brushes.push_back({shape, size, 100});
    for (const int shape : {2, 3, 4, 5})
        for (const int size : {1, 5, 17, 34, 40})
            for (const int density : {100, -50, -10, 50})
                brushes.push_back({shape, size, density});
    brushes.push_back({0, 5, 100});
    brushes.push_back({8, 5, 100});
    for (const Brush& brush : brushes) {
        EngineState& pen =
            SetBrush(brush.Shape, brush.Size, brush.Density, 11, {&screen, &expected});
        pen.StaggerOffset = brush.Size % 2 == 0 ? 0 : pen.StaggerStep;
        plainPen = pen;
        const std::string what = BrushText(brush.Shape, brush.Size, brush.Density);
        for (const auto& [from, to] : strokes) {
            DrawStroke(state, screen, from, to);
            plain.Stroke(from, to);
            EXPECT_TRUE(SameFirstPage(screen, expected))
                << what << " stroke from " << from.X << "," << from.Y;
        }
        for (const auto& [corner, extent] : boxes) {
            pen.BoxWidth = plainPen.BoxWidth = extent.X;
            pen.BoxHeight = plainPen.BoxHeight = extent.Y;
            StampBox(state, screen, corner);
            plain.Box(corner);
            EXPECT_TRUE(SameFirstPage(screen, expected)) << what << " box at " << corner.X;
        }
        EXPECT_EQ(pen.StaggerOffset, plainPen.StaggerOffset) << what;
        for (const Ring& ring : rings) {
            if (brush.Size > 9 && ring.Radius > 400) continue; // keeps the plain way quick
            pen.EllipseRadius = plainPen.EllipseRadius = ring.Radius;
            pen.AspectNumerator = ring.Numerator;
            pen.AspectDenominator = ring.Denominator;
            StampEllipse(state, screen, ring.Centre);
            plain.Ellipse(ring.Centre, static_cast<float>(ring.Numerator) /
                                           static_cast<float>(ring.Denominator));
            EXPECT_TRUE(SameFirstPage(screen, expected)) << what << " ellipse " << ring.Radius;
        }
    }
}

// Sizes the old work guard shrank: they draw in full, or, far off, nothing.
TEST_F(DrawingEngine, LargeAndNegativeBrushesDrawInFull) {
    Replay({{-249, 6}, {20, 100}, {-32, 20}, {620, 100}, {-32, 0}});
    EXPECT_EQ(CountSet(), 620 * 20); // x 10..629, y 90..109
    EXPECT_EQ(At(10, 90), 15);
    EXPECT_EQ(At(629, 109), 15);

    services.Screen.FilledBox({0, 0}, Display::LastPoint, 0);
    Replay({{-249, 6}, {5, 5}, {-82, 10}});
    EXPECT_EQ(At(0, 0), 15);     // the corner of offset (-5, -5)
    EXPECT_EQ(At(639, 349), 15); // and its far corner
    for (int y = 0; y <= 9; ++y)
        EXPECT_EQ(At(3, y), 15) << y; // ten rows of top sides

    for (int shape = 1; shape <= 7; ++shape) {
        services.Screen.FilledBox({0, 0}, Display::LastPoint, 0);
        Replay({{-249, shape},
                {300, 170},
                {-32, -30000},
                {310, 175},
                {-82, -30000},
                {-73, -30000},
                {5, 0},
                {1, 1},
                {-13, -30000}});
        EXPECT_EQ(CountSet(), 0) << "shape " << shape;
    }
}

TEST_F(DrawingEngine, HugeBrushesAndDiscsGoOnToTheNextPair) {
    const double before = backend.ClockSeconds;
    Replay({{-249, 6}, {300, 170}, {-32, 32767}, {310, 175}, {-32, 0}});
    Replay({{-13, 32767}, {-247, 32767}, {-248, -32768}, {-82, 32767}});
    Replay({{-249, 1}, {-73, 32767}, {32767, 0}, {1, 0}});
    Replay({{-249, 3}, {-250, -10}, {-82, 32767}, {-32, 32767}, {0, 0}, {32767, 32767}});
    Replay({{-249, 4}, {-32, 32767}, {0, -32768}, {32767, 32767}, {0, 32767}});
    EXPECT_EQ(CountSet(), Display::Width * Display::Height);
    EXPECT_EQ(backend.ClockSeconds, before); // nothing waited
}

TEST_F(DrawingEngine, AspectDenominatorZeroDrawsTheScreensOwnAspect) {
    Replay({{100, 100}, {-73, 1}, {10, 0}, {46, 0}});
    EXPECT_EQ(At(110, 100), 15);
    EXPECT_EQ(At(100, 90), 0); // the default aspect flattens the circle
}

// Pauses are tenths of a second, held to at most five seconds so no file freezes the game.
TEST_F(DrawingEngine, PauseWaitsTenthsOfASecondUpToFiveSeconds) {
    const struct {
        int Tenths;
        double Seconds;
    } cases[] = {{5, 0.5}, {50, 5.0}, {51, 5.0}, {32767, 5.0}, {0, 0.0}, {-32768, 0.0}};
    for (const auto& pause : cases) {
        ResetDrawingState(state);
        const double before = backend.ClockSeconds;
        Replay({{-290, pause.Tenths}});
        EXPECT_GE(backend.ClockSeconds - before, pause.Seconds - 0.001) << pause.Tenths;
        EXPECT_LT(backend.ClockSeconds - before, pause.Seconds + 0.1) << pause.Tenths;
    }
}

// However many pauses a drawing holds (an import may bring 1999), it pauses five seconds in
// all; the next drawing may pause again.
TEST_F(DrawingEngine, ADrawingPausesFiveSecondsInAll) {
    DrawingSlot slot{};
    for (int entry = 1; entry <= MaxRecordPairs; ++entry)
        slot[static_cast<std::size_t>(entry)] = {-290, 50};
    slot[0] = {static_cast<std::int16_t>(MaxRecordPairs), 0};
    for (int drawing = 0; drawing < 2; ++drawing) {
        ResetDrawingState(state);
        const double before = backend.ClockSeconds;
        ReplayStoredDrawing(state, services, slot);
        EXPECT_GE(backend.ClockSeconds - before, 4.999) << drawing;
        EXPECT_LT(backend.ClockSeconds - before, 5.1) << drawing;
    }
}

// The drawings of one redraw share those five seconds; once it is over, a drawing pauses
// again. A redraw within another keeps the outer one's budget.
TEST_F(DrawingEngine, TheDrawingsOfOneRedrawPauseFiveSecondsInAll) {
    DrawingSlot slot{};
    slot[0] = {3, 0};
    for (int entry = 1; entry <= 3; ++entry)
        slot[static_cast<std::size_t>(entry)] = {-290, 20}; // six seconds a drawing
    const auto pausedSeconds = [&] {
        const double before = backend.ClockSeconds;
        ResetDrawingState(state);
        ReplayStoredDrawing(state, services, slot);
        return backend.ClockSeconds - before;
    };
    {
        const OneRedrawOfPauses redraw(state);
        EXPECT_NEAR(pausedSeconds(), 5.0, 0.05);
        {
            const OneRedrawOfPauses inner(state);
            EXPECT_NEAR(pausedSeconds(), 0.0, 0.05);
        }
        EXPECT_NEAR(pausedSeconds(), 0.0, 0.05);
    }
    EXPECT_NEAR(pausedSeconds(), 5.0, 0.05);
    const OneRedrawOfPauses next(state);
    EXPECT_NEAR(pausedSeconds(), 5.0, 0.05) << "each redraw starts afresh";
}

} // namespace
} // namespace garmentia
