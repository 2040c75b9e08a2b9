#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/ErrorTrap.h"
#include "input/MouseDriver.h"
#include "shell/GameState.h"
#include "shell/MainLoop.h"
#include "support/FailingFileLayer.h"
#include "support/FakeBackend.h"
#include "support/ScreenText.h"

namespace garmentia {
namespace {

// The closet screen by hand: a striped page, a 14 x 25 pointer image, the pointer at
// (325, 150), and a mouse.
class MainLoopTest : public ::testing::Test {
  protected:
    MainLoopTest() {
        services.Screen.SetGraphicsMode(1, 1);
        for (int x = 0; x < Display::Width; x += 3)
            services.Screen.Line({x, 0}, {x, 349}, x % 16);
        services.Screen.FilledBox({0, 0}, {13, 24}, 15);
        services.Screen.GetImage({0, 0}, {13, 24}, state.PointerImage);
        services.Screen.Line({0, 0}, {13, 24}, 0);
        state.VisiblePage = 1;
        state.WorkPage = 0;
        state.PointerShownX = state.PointerX = 325;
        state.PointerShownY = state.PointerY = 150;
        services.Mouse.Installed = true;
        state.MousePresent = MouseInit(state, services, state.MousePresent);
        MouseSetPosition(state, services, 325, 150);
        backend.OnPoll = [this](ScreenServices&) { Step(); };
    }
    std::vector<std::uint8_t> Page() const {
        const std::uint8_t* data = services.Screen.PageData(1);
        return {data, data + Display::Width * Display::Height};
    }
    // Input events by poll count: each runs once, when the backend has been polled that often.
    void At(int poll, std::function<void()> event) { events.push_back({poll, std::move(event)}); }
    void Step() {
        for (auto& [poll, event] : events)
            if (event && backend.Polls + backend.Yields >= poll) std::exchange(event, nullptr)();
    }
    void Key(char key) { services.Keys.PushCharacter(key); }
    void TwoByteKey(int scanCode) { services.Keys.PushScanCode(scanCode); }
    FakeBackend backend;
    FailingFileLayer files;
    ScreenServices services{backend, files};
    GameState state;
    std::vector<std::pair<int, std::function<void()>>> events;
};

TEST_F(MainLoopTest, NoPageKeepsThePointerOnceACommandRuns) {
    const auto before = Page();
    bool drawnWhileWaiting = false;
    At(10, [&] { drawnWhileWaiting = Page() != before; });
    At(20, [&] {
        services.Mouse.X = 400;
        services.Mouse.Y = 200;
    });
    At(30, [&] { TwoByteKey(72); });
    At(40, [&] { Key('c'); });
    RunMainLoopPass(state, services);
    EXPECT_TRUE(drawnWhileWaiting);
    EXPECT_EQ(Page(), before);
    EXPECT_EQ(state.PointerShownX, 400);
    EXPECT_EQ(state.PointerShownY, 199) << "the Up key moved it one pixel from the mouse";
    EXPECT_EQ(state.CommandLetter, "C") << "lower-case letters act as capitals";
    EXPECT_EQ(std::string(services.Screen.PageData(0), services.Screen.PageData(0) + 10),
              std::string(10, '\0'))
        << "the hidden page is never drawn on";
}

TEST_F(MainLoopTest, TheNextPassRestoresThePositionACommandsReplayMoved) {
    At(5, [&] { Key('o'); });
    RunMainLoopPass(state, services);
    state.PointerX = 17; // a drawing replay left the pen here
    state.PointerY = 33;
    state.MessageText.clear(); // "o" pointed at no door; its message would eat the next key
    At(backend.Polls + backend.Yields + 5, [&] { Key('x'); });
    RunMainLoopPass(state, services);
    EXPECT_EQ(state.PointerX, 325);
    EXPECT_EQ(state.PointerY, 150);
}

TEST_F(MainLoopTest, TwoByteKeysOnlyMoveThePointerWithinItsRange) {
    At(5, [&] { TwoByteKey(132); });  // Ctrl+PgUp: 20 right, 15 up
    At(10, [&] { TwoByteKey(115); }); // Ctrl+Left
    for (int i = 0; i < 12; ++i)      // Ctrl+Up, one per input cycle, far beyond the top
        At(15 + 5 * i, [&] { TwoByteKey(141); });
    At(100, [&] { Key('g'); });
    RunMainLoopPass(state, services);
    EXPECT_EQ(state.CommandLetter, "G");
    EXPECT_EQ(state.PointerShownX, 325);
    EXPECT_EQ(state.PointerShownY, 2);
}

TEST_F(MainLoopTest, EscAndBothButtonsLeaveTheGame) {
    for (const bool buttons : {false, true}) {
        SCOPED_TRACE(buttons);
        events.clear();
        At(backend.Polls + backend.Yields + 5, [&] {
            if (buttons)
                services.Mouse.ButtonMask = 3;
            else
                Key(EscKey);
        });
        state.ErrorCode = 9;
        EXPECT_THROW(RunMainLoopPass(state, services), GameEnded);
        EXPECT_EQ(state.ErrorCode, 0) << "a normal end, not an error exit";
        services.Mouse.ButtonMask = 0;
        services.Screen.SetGraphicsMode(1, 1);
    }
}

TEST_F(MainLoopTest, APendingMessageFlashesOnTheCommandRowAndTheBarComesBack) {
    state.MessageText = "< This door is already open! >";
    state.SoundLevel = 0.0f;                    // the polls below count from the first showing
    state.PointerShownX = state.PointerX = 115; // between the closet and the stage: no message
    MouseSetPosition(state, services, 115, 150);
    bool seen = false;
    At(100, [&] { seen = ReadTextRow(services.Screen, 43, 26, 55) == state.MessageText; });
    At(200, [&] { Key('x'); }); // ends the message and is used up by it
    At(400, [&] { Key('c'); });
    RunMainLoopPass(state, services);
    EXPECT_TRUE(seen);
    EXPECT_EQ(state.MessageText, "");
    EXPECT_EQ(ReadTextRow(services.Screen, CommandBarRow, CommandBarColumn, 75), CommandBar);
    EXPECT_EQ(state.CommandLetter, "C");
}

TEST_F(MainLoopTest, LeavingTheArtistModeClosesARightHandCompartment) {
    for (std::string& row : state.ClosetRows) // the mode repaints the closet from its rows
        row = std::string(80, ' ');
    for (std::string* pattern : {&state.FillPattern1, &state.FillPattern2, &state.FillPattern3})
        *pattern = std::string(4, '\x01'); // its swatches are filled with them
    for (const int open : {7, 8, 14}) {
        SCOPED_TRACE(open);
        state.OpenCompartment = open;
        state.ActiveKind = open;
        state.OpenCompartmentName = "X";
        events.clear();
        At(backend.Polls + backend.Yields + 5, [&] { Key('a'); });
        At(backend.Polls + backend.Yields + 50, [&] { Key('f'); });
        RunMainLoopPass(state, services);
        EXPECT_EQ(state.OpenCompartment, open > 7 ? 0 : open);
        EXPECT_EQ(state.ActiveKind, open > 7 ? 0 : open);
        EXPECT_EQ(ReadTextRow(services.Screen, CommandBarRow, CommandBarColumn, 75), CommandBar);
    }
}

struct RightClick {
    int X, Y;
    int GFigure, BFigure, OpenCompartment;
    std::vector<std::pair<int, int>> GWorn, BWorn; // (row, kind)
    std::string Command;
};

TEST(RightClickTest, FigureStripAndCompartmentColumnsChooseGetOrPut) {
    const RightClick cases[] = {
        // the figure strip, by the side's figure
        {200, 20, 0, 0, 0, {}, {}, "G"},
        {200, 20, 1, 0, 0, {}, {}, "P"},
        {319, 20, 1, 0, 0, {}, {}, "P"}, // 319 is still the left half
        {320, 20, 1, 0, 0, {}, {}, "G"},
        {320, 20, 0, 3, 0, {}, {}, "P"},
        {125, 20, 1, 1, 0, {}, {}, "N"}, // borders are outside
        {510, 20, 1, 1, 0, {}, {}, "N"},
        {200, 5, 1, 1, 0, {}, {}, "N"},
        {200, 40, 1, 1, 0, {}, {}, "N"},
        // compartment columns, by whether a figure wears the open kind
        {50, 100, 0, 0, 2, {}, {}, "G"},
        {50, 100, 0, 0, 2, {{1, 5}, {2, 2}}, {}, "P"},
        {600, 100, 0, 0, 12, {}, {{3, 12}}, "P"},
        {600, 100, 0, 0, 12, {{4, 12}}, {}, "P"}, // either list counts
        {600, 100, 0, 0, 12, {{1, 11}}, {{1, 13}}, "G"},
        // the hats are shared: left of 581 the G list, from 581 the B list
        {580, 100, 0, 0, 8, {{1, 8}}, {}, "P"},
        {581, 100, 0, 0, 8, {{1, 8}}, {}, "G"},
        {581, 100, 0, 0, 8, {}, {{2, 8}}, "P"},
        {50, 100, 0, 0, 8, {}, {{2, 8}}, "G"},
        // nothing open: an empty row matches kind 0, and the "P" does nothing
        {50, 100, 0, 0, 0, {}, {}, "P"},
        // column borders and the space between the columns
        {15, 100, 0, 0, 2, {}, {}, "N"},
        {103, 100, 0, 0, 2, {}, {}, "N"},
        {534, 100, 0, 0, 2, {}, {}, "N"},
        {50, 13, 0, 0, 2, {}, {}, "N"},
        {50, 304, 0, 0, 2, {}, {}, "N"},
        {300, 100, 0, 0, 2, {}, {}, "N"},
    };
    for (const RightClick& c : cases) {
        SCOPED_TRACE(std::to_string(c.X) + "," + std::to_string(c.Y) + " open " +
                     std::to_string(c.OpenCompartment));
        GameState state;
        state.PointerX = c.X;
        state.PointerY = c.Y;
        state.GFigure = c.GFigure;
        state.BFigure = c.BFigure;
        state.OpenCompartment = c.OpenCompartment;
        for (auto [row, kind] : c.GWorn)
            state.GWorn.Rows[static_cast<std::size_t>(row)][0] = kind;
        for (auto [row, kind] : c.BWorn)
            state.BWorn.Rows[static_cast<std::size_t>(row)][0] = kind;
        state.CommandLetter = "N";
        ChooseRightClickCommand(state);
        EXPECT_EQ(state.CommandLetter, c.Command);
    }
}

} // namespace
} // namespace garmentia
