/*
 * Runs StreamFigureDrawing over short pair lists and checks where it stops, through its return
 * value, the pointer position and the count of set points. Stream wraps the pairs in a fixed
 * header and record line, then opens, streams and closes channel 1, so a test can call it
 * repeatedly on the same state.
 */
#include "drawing/FigureStream.h"

#include <gtest/gtest.h>

#include <string>

#include "common/ErrorTrap.h"
#include "support/DrawingRig.h"

namespace garmentia {
namespace {

class FigureStream : public DrawingRig {
  protected:
    int Stream(const std::string& pairs, std::function<bool()> stopWanted = {}) {
        files.Files["GARMGRBA.DWG"] = "Figure\r\n9,2,300,200,\"Spare\",\"Spare\"\r\n" + pairs;
        const ErrorTrap trap(state);
        EXPECT_EQ(services.Files.Open(1, "GARMGRBA.DWG", FileMode::Input), 0);
        const int error = StreamFigureDrawing(state, services, 1, stopWanted);
        services.Files.Close(1);
        return error;
    }
};

TEST_F(FigureStream, StopsAtTheTerminatorOrEndOfFigure) {
    // The 11 set points are x 10 through 20, both ends included; 40,40 lies past the terminator
    // and leaves PointerX at 20.
    EXPECT_EQ(Stream("10,10,-32,1,20,10,-30,-30,40,40,<END>"), 0);
    EXPECT_EQ(state.PointerX, 20);
    EXPECT_EQ(state.ExtentX, 300);
    EXPECT_EQ(CountSet(), 11);
    EXPECT_EQ(Stream("30,30,-27,0,40,40,-30,-30,<END>"), 0);
    EXPECT_EQ(state.PointerX, 30);
}

TEST_F(FigureStream, AFileWithoutTerminatorFailsAfterDrawingWhatItCould) {
    EXPECT_NE(Stream("10,10,-32,1,20,10"), 0);
    EXPECT_NE(state.ErrorCode, 0);
    EXPECT_EQ(CountSet(), 11);
}

TEST_F(FigureStream, AFailedExtraPairEndsTheStream) {
    EXPECT_NE(Stream("10,10,-80,0,4"), 0);
    EXPECT_NE(state.ErrorCode, 0);
}

TEST_F(FigureStream, AStopRequestEndsBeforeTheNextPair) {
    int pairs = 0;
    // The callback is false before 10,10 and true before 20,20, so PointerX stays at 10 and the
    // stop counts as success.
    EXPECT_EQ(Stream("10,10,20,20,30,30,-30,-30,<END>", [&] { return ++pairs == 2; }), 0);
    EXPECT_EQ(state.PointerX, 10);
}

} // namespace
} // namespace garmentia
