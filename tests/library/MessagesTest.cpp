/*
 * Pins down how one-line messages and blanked line ends look on the text screen: which cells
 * change, in which colours, where a message is centred and how long it stays. The tests call the
 * library against the headless screen and then read characters and backgrounds back from the
 * cells. A key typed beforehand ends a message at its first showing; with no key waiting it runs
 * through its flashes on the virtual clock. Screen columns count from 1 while strings from Row
 * count from 0, so a text at column 27 is found at offset 26.
 */
#include "library/Messages.h"

#include "common/ErrorTrap.h"
#include "library/LibraryFixture.h"
#include "library/TextLines.h"
#include "platform/PngWriter.h"

namespace garmentia {
namespace {

using MessagesTest = LibraryTest;

TEST_F(MessagesTest, ClearToEndOfLineBlanksFromTheCursorInTheScheme) {
    services.Screen.Locate(5, 1);
    services.Screen.Print(std::string(80, 'x'), false);
    services.Screen.Locate(5, 71);
    // The width names the last column to blank: from column 71 to 78 that is 8 cells, and columns
    // 79 and 80 keep their x.
    ClearToEndOfLine(state, services, 78, 4.0f);
    EXPECT_EQ(Row(5), std::string(70, 'x') + std::string(8, ' ') + "xx");
    EXPECT_EQ(ReadTextCell(services.Screen, {5, 78}).Background, 5); // scheme 4: 7 on 5
    EXPECT_EQ(services.Screen.CursorRow(), 5);
    EXPECT_EQ(services.Screen.CursorColumn(), 71);

    services.Screen.Locate(5, 78); // a width not beyond the cursor blanks nothing
    ClearToEndOfLine(state, services, 78, 4.0f);
    EXPECT_EQ(ReadTextCell(services.Screen, {5, 79}).Character, 'x');
}

TEST_F(MessagesTest, SchemeIndicesRoundHalvesToEven) {
    struct Case {
        float Scheme;
        int Background;
    };
    // Backgrounds: scheme 0 -> 0, 2 -> 3, 4 -> 5, 6 -> 6, 10 -> 0.
    for (const Case& c : {Case{0.5f, 0}, Case{1.5f, 3}, Case{2.5f, 3}, Case{4.5f, 5}, Case{5.5f, 6},
                          Case{4.51f, 4}, Case{10.5f, 0}}) {
        services.Screen.Locate(6, 1);
        ClearToEndOfLine(state, services, 2, c.Scheme);
        EXPECT_EQ(ReadTextCell(services.Screen, {6, 1}).Background, c.Background) << c.Scheme;
    }
    const ErrorTrap trap(state); // there is no scheme 11
    ClearToEndOfLine(state, services, 2, 11.0f);
    EXPECT_NE(state.ErrorCode, 0);
}

// Where a message lands: centred with halves to the even neighbour, framed by blanks.
TEST_F(MessagesTest, MessagesAreCutAndCentredWithHalvesToEven) {
    struct Case {
        std::string Text;
        // The blank's column, counted from 1, is also the text's offset in the row string, because
        // the text starts one cell further right.
        int LeadingBlankColumn;
        int TrailingBlankColumn;
    };
    const std::string long79(79, 'm');
    for (const Case& c :
         {Case{"< Palette file not found! >", 26, 54}, Case{"< Palette not supported! >", 27, 54},
          Case{"< Door already open >", 30, 52}, // 21 characters: 29.5 -> 30
          Case{long79, 1, 80}}) {
        SCOPED_TRACE(c.Text);
        // A waiting key makes the call return with the message still up, so its cells can be read.
        Type("k");
        ShowMessage(state, services, 80, c.Text, 20, 0.0f, 5.0f);
        // Two blanks frame the text, so width 80 leaves room for 78 characters; the 79 letters
        // lose one and the blanks land in columns 1 and 80.
        const std::string shown = c.Text.substr(0, 78);
        const std::string row = Row(20);
        EXPECT_EQ(row.substr(static_cast<std::size_t>(c.LeadingBlankColumn), shown.size()), shown);
        const CellContents leading = ReadTextCell(services.Screen, {20, c.LeadingBlankColumn});
        const CellContents trailing = ReadTextCell(services.Screen, {20, c.TrailingBlankColumn});
        EXPECT_EQ(leading.Background, 4);
        EXPECT_EQ(trailing.Background, 4);
        if (c.LeadingBlankColumn > 1) {
            EXPECT_EQ(ReadTextCell(services.Screen, {20, c.LeadingBlankColumn - 1}).Background, 0);
        }
    }
    EXPECT_EQ(MessageColumn(80, 21), 30);
    EXPECT_EQ(MessageColumn(80, 27), 26);
}

TEST_F(MessagesTest, ZeroWidthMeansEighty) {
    Type("q");
    ShowMessage(state, services, 0, "< Hello >", 43, 0.0f, 0.0f);
    // Nine characters would start at 35.5, which goes to the even 36.
    EXPECT_EQ(Row(43).substr(static_cast<std::size_t>(MessageColumn(80, 9)), 9), "< Hello >");
}

TEST_F(MessagesTest, AWaitingKeyStopsAfterTheFirstShowingWithTheMessageUp) {
    services.Screen.Locate(7, 9);
    services.Screen.SetCursorVisible(true);
    Type("y");
    const std::string text = "< Palette file not found! >";
    const double start = Now();
    EXPECT_EQ(ShowMessage(state, services, 80, text, 20, SoundOnLevel, 5.0f), 'Y');
    // 8 ticks at 18.2 a second are about 0.44 s, so a second flash would not fit below the limit.
    EXPECT_LT(Now() - start, 0.6); // the alert's 8 ticks and one showing
    EXPECT_EQ(Row(20).substr(26, 27), text);
    EXPECT_FALSE(services.Screen.CursorVisible());
    EXPECT_EQ(services.Screen.CursorRow(), 7);
    EXPECT_EQ(services.Screen.CursorColumn(), 9);
    EXPECT_FALSE(services.Audio.Log().empty()); // the alert sounds first
    ASSERT_EQ(WriteVisiblePagePng(OutputPath("library-message-scheme5-row20.png"), services.Screen),
              0);
}

TEST_F(MessagesTest, WithoutAKeyTheMessageFlashesFourTimes) {
    const std::string text = "< Nothing pressed >";
    int showingsSeen = 0;
    bool wasShown = false;
    backend.OnPoll = [&](ScreenServices&) {
        // The 19 characters centre at 30.5, which goes to 30 for the blank, so the opening bracket
        // stands in column 31. Counting changes from hidden to shown gives one per flash, however
        // often the poll runs.
        const bool shown = ReadTextCell(services.Screen, {20, 31}).Character == '<';
        if (shown && !wasShown) ++showingsSeen;
        wasShown = shown;
    };
    const double start = Now();
    const int key = ShowMessage(state, services, 80, text, 20, 0.0f, 5.0f);
    EXPECT_EQ(showingsSeen, 4);
    // Four showings have three gaps between them, 3 * 0.85 = 2.55 s, so the call returns once the
    // fourth is up.
    EXPECT_NEAR(Now() - start, 3 * 0.85, 0.02);
    EXPECT_EQ(key, 95); // the idle poll's underscore
    EXPECT_EQ(Row(20).substr(30, 19), text);
    EXPECT_TRUE(services.Audio.Log().empty());
}

} // namespace
} // namespace garmentia
