// Whole games whose figure and jacket are drawings made only of pauses: each drawing alone
// pauses five seconds at most, and the redraw, which replays both, five seconds in all.
#include <gtest/gtest.h>

#include <string>

#include "shell/GameState.h"
#include "support/GameRun.h"
#include "support/PauseDrawings.h"

namespace garmentia {
namespace {

// The jacket script's steps, with time for each drawing's five seconds of pauses: the figure
// drawing reads the keys, and would drop a click that came while it pauses.
const std::string Script = "wait 9.5\nkey n\nwait 1\nmouse 140 20\nwait 0.2\npress right\n"
                           "wait 7\nmouse 60 75\nwait 0.2\npress left\nwait 3\n"
                           "mouse 37 71\nwait 0.2\npress right\nwait 7\nkey w\nwait 30\nend\n";

// The virtual seconds the redraw took, from its wait notice going up to its going down.
double RedrawSeconds(const std::string& caseName) {
    GameRun run(caseName);
    run.Write("GARMGRBA.DWG", PausesOnlyFigureFile());
    run.Write("JACKET.DWG", PausesOnlyItemFile());
    double first = -1.0, last = -1.0;
    run.OnStep = [&](ScreenServices&, double elapsed) {
        if (run.State().CommandLetter != "W" || run.State().WaitNoticeShown == 0) return;
        if (first < 0) first = elapsed;
        last = elapsed;
    };
    run.Play(Script, {"quiet"});
    EXPECT_EQ(run.ExitStatus, 0) << run.Errors;
    EXPECT_EQ(run.State().GWorn.Count, 1) << "the jacket of pauses was put on";
    EXPECT_GE(first, 0.0) << "the redraw ran";
    return last - first;
}

TEST(RedrawPausesRun, ARedrawOfDrawingsMadeOfPausesPausesFiveSecondsInAll) {
    const double seconds = RedrawSeconds("RedrawPausesRun");
    EXPECT_GE(seconds, 4.9) << "the pauses are still made";
    EXPECT_LT(seconds, 7.0) << "not five seconds for each drawing";
}

} // namespace
} // namespace garmentia
