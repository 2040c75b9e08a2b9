#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawingRig.h"
#include "drawing/DrawingEngine.h"

namespace garmentia {
namespace {

using DrawingEngine = DrawingRig;

// A drawing begins where the previous one left the anchor, sizes, stagger and fills.
TEST_F(DrawingEngine, ResetKeepsTheCarriedFieldsAndTakesTheBoxFromTheExtents) {
    DrawingState& pen = state.Drawing;
    pen.AnchorX = 7;
    pen.BrushSize = 9;
    pen.StaggerOffset = 1;
    pen.DensityApplied = -50;
    state.ExtentX = 120;
    state.ExtentY = 80;
    state.ErrorCode = 53;
    ResetDrawingState(state, state.ErrorCode);
    EXPECT_EQ(state.ErrorCode, 0);
    EXPECT_EQ(pen.BoxWidth, 120);
    EXPECT_EQ(pen.BoxHeight, 80);
    EXPECT_EQ(pen.AnchorX, 7);
    EXPECT_EQ(pen.BrushSize, 9);
    EXPECT_EQ(pen.StaggerOffset, 1);
    EXPECT_EQ(pen.DensityApplied, -50);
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
        int code = c.Code, x = 0, y = 0;
        PenEvent(state, services, code, x, y);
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
    ResetDrawingState(state, state.ErrorCode);
    Replay({{-249, 2}, {-250, -50}, {100, 200}, {-32, 3}, {110, 200}});
    EXPECT_EQ(state.Drawing.StaggerOffset, 1);
    ResetDrawingState(state, state.ErrorCode);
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
    EXPECT_EQ(state.Drawing.Pen, 0);
}

TEST_F(DrawingEngine, AnchorLineOutsideTheModeBecomesAMove) {
    int code = 62, x = 5, y = 5;
    PenEvent(state, services, code, x, y);
    EXPECT_EQ(code, 0);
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
        ResetDrawingState(state, state.ErrorCode);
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
    EXPECT_EQ(state.Drawing.Shape, 6);
    EXPECT_EQ(state.Drawing.Pen, 0);
    EXPECT_EQ(CountSet(), 0);
}

TEST_F(DrawingEngine, ExtraPairsOfAStreamedFigureComeFromTheFile) {
    files.Files["FIG.DWG"] = "4,15\r\n2,";
    ASSERT_EQ(services.Files.Open(1, "FIG.DWG", FileMode::Input), 0);
    FileExtraPairs fromFile(services, 1);
    int x = -80, y = 0;
    ReplayPair(state, services, x, y, fromFile);
    EXPECT_EQ(state.Drawing.FillColour, 4);
    EXPECT_EQ(state.Drawing.BorderColour, 15);
    EXPECT_EQ(CountSet(), Display::Width * Display::Height);

    state.ErrorTrapOn = true; // a figure is read with the trap on
    x = -280;
    ReplayPair(state, services, x, y, fromFile);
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

TEST_F(DrawingEngine, HugeBrushesAndDiscsStayWithinAScreenOfWork) {
    const double before = backend.ClockSeconds;
    Replay({{-249, 6}, {300, 170}, {-32, 32767}, {310, 175}, {-32, 0}});
    Replay({{-13, 32767}, {-247, 32767}, {-248, -32768}, {-82, 32767}});
    Replay({{-249, 1}, {-73, 32767}, {32767, 0}, {1, 0}});
    Replay({{-249, 3}, {-250, -10}, {-82, 32767}, {-32, 32767}, {0, 0}});
    EXPECT_GT(CountSet(), 0);
    EXPECT_EQ(backend.ClockSeconds, before); // nothing waited
}

TEST_F(DrawingEngine, AspectDenominatorZeroDrawsTheScreensOwnAspect) {
    Replay({{100, 100}, {-73, 1}, {10, 0}, {46, 0}});
    EXPECT_EQ(At(110, 100), 15);
    EXPECT_EQ(At(100, 90), 0); // the default aspect flattens the circle
}

TEST_F(DrawingEngine, PauseWaitsTenthsOfASecond) {
    const double before = backend.ClockSeconds;
    Replay({{-290, 5}});
    EXPECT_GE(backend.ClockSeconds - before, 0.499);
    EXPECT_LT(backend.ClockSeconds - before, 0.6);
}

} // namespace
} // namespace garmentia
