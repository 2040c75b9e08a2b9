// Whole games played by script: the player takes a G figure down, opens the jackets with a
// left click and gets the jacket on the third hanger with a right click; then "W".
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "drawing/StageFigures.h"
#include "shell/GameState.h"
#include "support/GameRun.h"
#include "support/JacketScript.h"

namespace garmentia {
namespace {

// Copies the G figure's stage from the visible page, row by row, into StageWidth * StageHeight
// attributes, so two moments of a game can be compared with a plain ==.
std::vector<std::uint8_t> GStage(const Display& screen) {
    std::vector<std::uint8_t> pixels;
    const std::uint8_t* page = screen.PageData(screen.VisiblePage());
    for (int y = GStageTopLeft.Y; y < GStageTopLeft.Y + StageHeight; ++y)
        for (int x = GStageTopLeft.X; x < GStageTopLeft.X + StageWidth; ++x)
            pixels.push_back(page[y * Display::Width + x]);
    return pixels;
}

TEST(WorkedExampleRun, ARightClickOnTheThirdHangerPutsJacketTwoOnTheGFigure) {
    GameRun run("WorkedExampleJacket");
    run.Play(JacketScript() + "end\n", {"quiet"});
    EXPECT_EQ(run.ExitStatus, 0) << run.Errors;
    GameState& state = run.State();
    EXPECT_EQ(state.GFigure, 1);
    EXPECT_EQ(state.OpenCompartment, 2);
    EXPECT_EQ(state.FigureX, 158);
    ASSERT_EQ(state.GWorn.Count, 1);
    // Rows in use start at 1 and hold kind, then item. Items count from 0, so the third hanger
    // gives item 2, here of kind 2.
    EXPECT_EQ(state.GWorn.Rows[1][0], 2);
    EXPECT_EQ(state.GWorn.Rows[1][1], 2);
    EXPECT_TRUE(state.MessageText.empty());
}

TEST(WorkedExampleRun, RedrawKeepsTheDressedFigureAndClosesTheDoors) {
    GameRun run("WorkedExampleRedraw");
    std::vector<std::uint8_t> dressed;
    // Runs during play and overwrites the copy at each matching step, so the last one before the
    // key remains. Once the doors close, OpenCompartment is no longer 2 and the copy stays as it
    // was.
    run.OnStep = [&run, &dressed](ScreenServices& services, double) {
        const GameState& state = run.State();
        if (state.OpenCompartment == 2 && state.GWorn.Count == 1 && state.KeyCode == 0)
            dressed = GStage(services.Screen);
    };
    run.Play(JacketScript() + "key w\nwait 3\nend\n", {"quiet"});
    EXPECT_EQ(run.ExitStatus, 0) << run.Errors;
    GameState& state = run.State();
    EXPECT_EQ(state.OpenCompartment, 0);
    EXPECT_EQ(state.GWorn.Count, 1);
    // An empty copy means that no step ever matched, which is a different failure from a redraw
    // that changed pixels.
    ASSERT_FALSE(dressed.empty());
    EXPECT_EQ(GStage(run.Services().Screen), dressed);
    EXPECT_EQ(run.Services().Screen.ReadPoint({16, 55}), 6) << "the jackets' doors are closed";
}

} // namespace
} // namespace garmentia
