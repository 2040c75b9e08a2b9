/*
 * Checks the prompts and the clock on the text screen: what they print, what they blank and where
 * they leave the cursor. Rows are first filled with a marker, so cells that a call should not
 * touch can be told from blanked ones. The key prompts wait inside the call, so the tests look at
 * the screen and type from the backend's poll hook. The clock test sets the virtual time by hand
 * and passes the same column variable from call to call.
 */
#include "library/Prompts.h"

#include "library/LibraryFixture.h"
#include "library/TextLines.h"

namespace garmentia {
namespace {

class PromptsTest : public LibraryTest {
  protected:
    void FillRows(int first, int last) {
        services.Screen.SetColour(7, 1);
        for (int row = first; row <= last; ++row) {
            services.Screen.Locate(row, 1);
            services.Screen.Print(std::string(80, '#'), false);
        }
    }
};

TEST_F(PromptsTest, ClearRowsBlanksTheRowsAndPlacesTheCursor) {
    FillRows(3, 6);
    services.Screen.Locate(9, 9);
    // Width 70 leaves the marker in columns 71 to 80. This call moves the cursor to the start of
    // the first blanked row, while ClearRowsKeepCursor below puts it back where it was.
    ClearRows(state, services, 70, 4, 5, 1.0f);
    for (const int row : {4, 5}) {
        EXPECT_EQ(Row(row), std::string(70, ' ') + std::string(10, '#'));
        EXPECT_EQ(ReadTextCell(services.Screen, {row, 70}).Background, 1);
    }
    EXPECT_EQ(Row(3), std::string(80, '#'));
    EXPECT_EQ(Row(6), std::string(80, '#'));
    EXPECT_EQ(services.Screen.CursorRow(), 4);
    EXPECT_EQ(services.Screen.CursorColumn(), 1);
    EXPECT_TRUE(services.Screen.CursorVisible());

    services.Screen.Locate(9, 9);
    ClearRowsKeepCursor(state, services, 80, 6, 6, 10.0f);
    EXPECT_EQ(Row(6), std::string(80, ' '));
    EXPECT_EQ(services.Screen.CursorRow(), 9);
    EXPECT_EQ(services.Screen.CursorColumn(), 9);
}

TEST_F(PromptsTest, PressAnyKeyShowsItsLineUntilAKeyThenBlanksTheRow) {
    struct Case {
        bool OrExit;
        int Width, Column;
        std::string Line, Typed, Key;
    };
    // The 33 characters of the first line start at 23.5 in 80 columns and at 3.5 in 40, which go
    // to 24 and 4. The exit line has 41 and starts at 19.5, so 20; at width 60 it stands in column
    // 1 without its leading blank.
    for (const Case& c :
         {Case{false, 80, 24, " < Press any <KEY> to continue > ", "q", "q"},
          Case{false, 40, 4, " < Press any <KEY> to continue > ", "q", "q"},
          Case{true, 80, 20, " <Press any <KEY> to continue or e<X>it> ", "x", "X"},
          Case{true, 60, 1, "<Press any <KEY> to continue or e<X>it> ", "x", "X"}}) {
        SCOPED_TRACE(c.Line + std::to_string(c.Width));
        FillRows(22, 22);
        services.Screen.Locate(2, 3);
        services.Screen.SetCursorVisible(true);
        std::string seen;
        backend.OnPoll = [&](ScreenServices&) {
            // The key is typed after the row has been read, so the call cannot return before its
            // line was seen. A filled string also marks that this has been done.
            if (!seen.empty()) return;
            seen = Row(22);
            Type(c.Typed);
        };
        const std::string key = c.OrExit ? PressKeyOrExit(state, services, 22, c.Width)
                                         : PressAnyKey(state, services, 22, c.Width);
        // The hook refers to locals of this pass of the loop and must not outlive them.
        backend.OnPoll = nullptr;
        EXPECT_EQ(seen.substr(static_cast<std::size_t>(c.Column - 1), c.Line.size()), c.Line);
        // The exit prompt returns its key in upper case, the plain one as typed.
        EXPECT_EQ(key, c.Key);
        EXPECT_EQ(Row(22).substr(0, static_cast<std::size_t>(c.Width)),
                  std::string(static_cast<std::size_t>(c.Width), ' '));
        EXPECT_EQ(ReadTextCell(services.Screen, {22, c.Width}).Background, 0);
        EXPECT_EQ(services.Screen.CursorRow(), 2);
        EXPECT_EQ(services.Screen.CursorColumn(), 3);
        EXPECT_FALSE(services.Screen.CursorVisible());
    }
}

TEST_F(PromptsTest, ShowPromptCentresThePromptAndLeavesTheCursorAfterIt) {
    struct Case {
        int Width;
        std::string Prompt, Shown;
        // The start is half of width - length - 2, and the cursor goes to start + length + 2: for
        // "Pick one" 35 and 45. A prompt is cut to width - 4, so 30 letters in 20 columns become
        // 16. With the full 76 letters the cursor stands right behind the text, at 78.
        int Column, CursorColumn;
    };
    // "Press <KEY> for selection:" is 26 long: round(52 / 2) = 26; it ends with three blanks.
    for (const Case& c :
         {Case{80, "", " Press <KEY> for selection:   ", 26, 54},
          Case{80, "Pick one", " Pick one   ", 35, 45}, Case{80, "Pick", " Pick   ", 37, 43},
          Case{20, std::string(30, 'p'), " " + std::string(16, 'p') + "   ", 1, 19},
          Case{80, std::string(76, 'p'), " " + std::string(76, 'p') + "  ", 1, 78}}) {
        SCOPED_TRACE(c.Prompt);
        FillRows(30, 30);
        // ShowPrompt empties the string it is given, so it gets a copy and the case keeps its
        // text.
        std::string prompt = c.Prompt;
        ShowPrompt(state, services, c.Width, 30, prompt, 7.0f);
        EXPECT_EQ(prompt, "");
        EXPECT_EQ(Row(30).substr(static_cast<std::size_t>(c.Column - 1), c.Shown.size()), c.Shown);
        EXPECT_EQ(ReadTextCell(services.Screen, {30, c.Column}).Background, 1); // scheme 7
        EXPECT_EQ(services.Screen.CursorRow(), 30);
        EXPECT_EQ(services.Screen.CursorColumn(), c.CursorColumn);
        EXPECT_TRUE(services.Screen.CursorVisible());
    }
}

TEST_F(PromptsTest, ShowClockPrintsTheTimeExceptOnTheSecondAfterItsLastPrint) {
    services.Screen.Locate(5, 5);
    // Column 0 lets the first call work out the place and hand it back; later calls get the 61.
    int column = 0;
    backend.ClockSeconds = 36000.2;
    backend.Time = "10:00:00";
    ShowClock(state, services, 1, column, 1.0f);
    EXPECT_EQ(column, 61);
    EXPECT_EQ(Row(1).substr(60, 8), "10:00:00");
    EXPECT_EQ(ReadTextCell(services.Screen, {1, 61}).Background, 1);
    EXPECT_EQ(services.Screen.CursorRow(), 5);
    EXPECT_EQ(services.Screen.CursorColumn(), 5);
    EXPECT_TRUE(services.Screen.CursorVisible());

    struct Step {
        double Clock;
        std::string Time;
        bool Printed;
    };
    // The last print falls in second 36000, so 36000.7 prints again, both times within 36001 are
    // skipped, and 36002.5 prints.
    for (const Step& s : {Step{36000.7, "10:00:00", true}, Step{36001.0, "10:00:01", false},
                          Step{36001.9, "10:00:01", false}, Step{36002.5, "10:00:02", true}}) {
        // Blanking the row first keeps an earlier time from passing for a new print.
        ClearRowsKeepCursor(state, services, 80, 1, 1, 0.0f);
        backend.ClockSeconds = s.Clock;
        backend.Time = s.Time;
        ShowClock(state, services, 1, column, 1.0f);
        EXPECT_EQ(Row(1).substr(60, 8), s.Printed ? s.Time : "        ") << s.Clock;
    }
}

} // namespace
} // namespace garmentia
