/*
 * Checks how a pointer position becomes a compartment number, a figure side and a message, and how
 * the shelf pictures take figures down or put them away. The first table probes both sides of the
 * column and band edges with a letter that does nothing itself; the second sends "G" across the
 * edges between pictures. Both put the state back to known values before a command, since the step
 * leaves some fields untouched. The last test keeps one figure standing while commands that do not
 * fit it arrive.
 */
#include "closet/PointingStep.h"

#include <gtest/gtest.h>

#include <string>

#include "support/DressingRig.h"

namespace garmentia {
namespace {

using PointingStep = DressingRig;

// A marker that differs from 158 and 210, the two positions the step can set, so an untouched
// FigureX can be told from a written one.
constexpr int Unchanged = -1;
const std::string Msg = PointToDoorOrShelfMessage;

struct PointCase {
    int X, Y;
    int Compartment;
    int FigureX; // Unchanged: the step leaves it alone
    std::string Message;
};

// "X" is no command: the step only finds what is pointed at.
TEST_F(PointingStep, FindsCompartmentSideAndMessageForEveryBandAndBoundary) {
    // Points come in pairs around an edge. At x 50, y 43 is the last line of compartment 1, while
    // y 44 is in a gap: the compartment is 0, yet the side is still set to 158 and the message
    // appears. At x 13 the pointer is outside the column, so neither happens.
    const PointCase cases[] = {
        // left column, x 14-107
        {13, 30, 0, Unchanged, ""},
        {14, 30, 1, 158, ""},
        {107, 30, 1, 158, ""},
        {108, 30, 0, Unchanged, ""},
        {59, 290, 6, 158, ""},
        {60, 290, 7, 158, ""},
        // its y bands and the gaps between them
        {50, 10, 0, 158, Msg},
        {50, 11, 1, 158, ""},
        {50, 43, 1, 158, ""},
        {50, 44, 0, 158, Msg},
        {50, 50, 0, 158, Msg},
        {50, 51, 2, 158, ""},
        {50, 98, 2, 158, ""},
        {50, 99, 0, 158, Msg},
        {50, 107, 0, 158, Msg},
        {50, 108, 3, 158, ""},
        {50, 154, 3, 158, ""},
        {50, 155, 0, 158, Msg},
        {50, 163, 0, 158, Msg},
        {50, 164, 4, 158, ""},
        {50, 210, 4, 158, ""},
        {50, 211, 0, 158, Msg},
        {50, 219, 0, 158, Msg},
        {50, 220, 5, 158, ""},
        {50, 266, 5, 158, ""},
        {50, 267, 0, 158, Msg},
        {50, 275, 0, 158, Msg},
        {50, 276, 6, 158, ""},
        {50, 306, 6, 158, ""},
        {50, 307, 0, 158, Msg},
        // the shelf column, x 125-510: pictures above y 44, nothing to point at below
        {124, 30, 0, Unchanged, ""},
        {124, 44, 0, Unchanged, ""},
        {125, 30, 0, Unchanged, ""},
        {125, 43, 0, Unchanged, ""},
        {125, 44, 0, Unchanged, Msg},
        {320, 200, 0, Unchanged, Msg},
        {509, 30, 0, Unchanged, ""},
        {510, 30, 0, Unchanged, ""},
        {510, 44, 0, Unchanged, Msg},
        {511, 44, 0, Unchanged, ""},
        // right column, x 534-633; the hats serve G up to x 580
        {533, 30, 0, Unchanged, ""},
        {534, 30, 8, 158, ""},
        {580, 30, 8, 158, ""},
        {581, 30, 8, 210, ""},
        {633, 30, 8, 210, ""},
        {634, 30, 0, Unchanged, ""},
        {600, 10, 0, 210, Msg},
        {600, 11, 8, 210, ""},
        {600, 44, 0, 210, Msg},
        {600, 51, 9, 210, ""},
        {600, 108, 10, 210, ""},
        {600, 164, 11, 210, ""},
        {600, 266, 12, 210, ""},
        {600, 267, 0, 210, Msg},
        {579, 290, 13, 210, ""},
        {580, 290, 14, 210, ""},
        {633, 306, 14, 210, ""},
        {633, 307, 0, 210, Msg},
    };
    for (const PointCase& c : cases) {
        state.FigureX = Unchanged;
        state.MessageText.clear();
        // No row expects 99, so a row expecting 0 passes only if the step itself writes the 0.
        state.PointedCompartment = 99;
        Command("X", c.X, c.Y);
        EXPECT_EQ(state.PointedCompartment, c.Compartment) << c.X << "," << c.Y;
        EXPECT_EQ(state.FigureX, c.FigureX) << c.X << "," << c.Y;
        EXPECT_EQ(state.MessageText, c.Message) << c.X << "," << c.Y;
    }
}

TEST_F(PointingStep, ShelfPictureUnderThePointerIsTheFigureTaken) {
    struct ShelfCase {
        int X;
        bool GSide;
        int Figure;
    };
    // The pictures mirror each other, numbered 1 to 4 on the G side and 4 to 1 on the B side, with
    // the change of side between x 318 and 319. Their widths differ, for example 125 to 171 and
    // then 172 to 219, so the edges are listed instead of computed.
    for (const ShelfCase c : {ShelfCase{125, true, 1},
                              {171, true, 1},
                              {172, true, 2},
                              {219, true, 2},
                              {220, true, 3},
                              {266, true, 3},
                              {267, true, 4},
                              {318, true, 4},
                              {319, false, 4},
                              {371, false, 4},
                              {372, false, 3},
                              {419, false, 3},
                              {420, false, 2},
                              {467, false, 2},
                              {468, false, 1},
                              {509, false, 1}}) {
        // Both sides are emptied because a side that already has a figure ignores "G", and the
        // previous row has just put one there.
        state.GFigure = state.BFigure = 0;
        state.FigureX = 0;
        Command("G", c.X, 20);
        EXPECT_EQ(c.GSide ? state.GFigure : state.BFigure, c.Figure) << c.X;
        EXPECT_EQ(c.GSide ? state.BFigure : state.GFigure, 0) << c.X;
        EXPECT_EQ(state.FigureX, c.GSide ? 158 : 210) << c.X;
        EXPECT_EQ(state.PointedCompartment, 0);
    }
}

TEST_F(PointingStep, ShelfIgnoresASecondFigureAndPuttingAwayAnother) {
    TakeDown(true, 2);
    const auto stage = StageRegion(true);
    Command("G", 130, 20); // G figure 1 while 2 stands
    EXPECT_EQ(state.GFigure, 2);
    Command("P", 130, 20); // figure 1 is not on the stage
    EXPECT_EQ(state.GFigure, 2);
    Command("O", 180, 20); // no command for a picture
    EXPECT_EQ(state.GFigure, 2);
    EXPECT_EQ(StageRegion(true), stage);
    EXPECT_TRUE(state.MessageText.empty());
    // x 180 lies in the picture from 172 to 219, figure 2, which matches the one standing, so this
    // time it is put away.
    Command("P", 180, 20);
    EXPECT_EQ(state.GFigure, 0);
}

} // namespace
} // namespace garmentia
