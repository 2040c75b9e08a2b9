/*
 * Drives palette selection through the built-in modes, the typed dialog and modes that just apply
 * the table, then compares the caller's table, the display's palette and state.MessageText. The
 * table has 17 entries, of which 16 go to the display; the last must stay as it was. Files come
 * from the fixture's in-memory store. Answers are typed ahead, or key by key from the poll hook,
 * because the dialog reads until a carriage return.
 */
#include "library/Palettes.h"

#include "library/LibraryFixture.h"
#include "platform/PngWriter.h"

namespace garmentia {
namespace {

constexpr std::array<int, 16> Palette1{0, 1, 2, 3, 4, 5, 20, 7, 56, 9, 18, 27, 36, 45, 54, 63};
constexpr std::array<int, 16> Palette3{0, 56, 24, 48, 35, 4, 20, 7, 2, 18, 25, 45, 36, 38, 54, 63};

class PalettesTest : public LibraryTest {
  protected:
    PalettesTest() {
        // Entries run from 40 to 56, each different and below 64, so the display accepts them as
        // they are and an untouched entry is easy to recognise.
        for (std::size_t i = 0; i < 17; ++i)
            table[i] = 40 + static_cast<int>(i % 20);
        old = table;
        state.MessageText = "< left over >";
    }
    std::array<int, 16> Entries() const {
        std::array<int, 16> entries{};
        std::copy_n(table.begin(), 16, entries.begin());
        return entries;
    }
    // Runs the dialog on row 12 at column 10 with the answer typed ahead.
    void AnswerDialog(const std::string& answer) {
        Type(answer + "\r");
        SelectPalette(state, services, 0, table, 12, 10);
    }

    std::array<int, 17> table{};
    std::array<int, 17> old{};
};

TEST_F(PalettesTest, BuiltInPalettesFillTheTableAndAreApplied) {
    SelectPalette(state, services, 1, table, 0, 0);
    EXPECT_EQ(Entries(), Palette1);
    EXPECT_EQ(table[16], old[16]);
    EXPECT_EQ(services.Screen.Palette(), Palette1);
    EXPECT_EQ(state.MessageText, "");

    SelectPalette(state, services, 3, table, 0, 0);
    EXPECT_EQ(services.Screen.Palette(), Palette3);
    SelectPalette(state, services, 2, table, 0, 0);
    EXPECT_EQ(table[4], 11);
    SelectPalette(state, services, 4, table, 0, 0);
    EXPECT_EQ(table[5], 8);
    EXPECT_EQ(table[13], 38);
}

TEST_F(PalettesTest, OtherModesApplyTheTableUnchanged) {
    // None of these numbers selects a built-in palette or the dialog, so the caller's own table
    // reaches the display.
    for (const int mode : {5, -1, 99}) {
        SelectPalette(state, services, mode, table, 0, 0);
        EXPECT_EQ(table, old);
        EXPECT_EQ(services.Screen.Palette(), Entries());
    }
}

TEST_F(PalettesTest, ADisplayWithoutPaletteKeepsItsColoursAndSaysSo) {
    const auto before = services.Screen.Palette();
    backend.PaletteSupported = false;
    SelectPalette(state, services, 3, table, 0, 0);
    EXPECT_EQ(state.MessageText, "< Palette not supported! >");
    // The table is filled even though the display refuses, so the caller holds palette 3 while the
    // screen keeps its old colours.
    EXPECT_EQ(Entries(), Palette3);
    EXPECT_EQ(services.Screen.Palette(), before);

    backend.PaletteSupported = true; // a value the display cannot show fails the same way
    // Display values end at 63. One bad entry rejects the whole palette, not just its own colour.
    table[3] = 64;
    SelectPalette(state, services, 7, table, 0, 0);
    EXPECT_EQ(state.MessageText, "< Palette not supported! >");
    EXPECT_EQ(services.Screen.Palette(), before);
}

TEST_F(PalettesTest, AnswersNameTheirFiles) {
    struct Case {
        std::string Answer, File;
    };
    for (const Case& c :
         {Case{"3", "3.PAL"}, Case{"blue", "BLUE.PAL"}, Case{"pastel.txt", "PASTEL.PAL"},
          Case{"springtime", "SPRINGTI.PAL"}, Case{".hidden", ".PAL"}, Case{"ab.c.d", "AB.PAL"},
          Case{"long.name.x", "LONG.PAL"}, Case{"sub/pal", "SUB/PAL.PAL"}}) {
        // The name is what stands before the first dot, cut to eight characters and in capitals:
        // springtime gives SPRINGTI. A slash passes through, and an answer that starts with a dot
        // leaves nothing before the extension.
        EXPECT_EQ(PaletteFileName(c.Answer), c.File) << c.Answer;
    }
}

TEST_F(PalettesTest, DialogReadsSixteenNumbersFromTheNamedFile) {
    // Eighteen numbers with mixed line ends: the first sixteen count, whatever line they stand on,
    // and 99 must not spill into entry 16.
    files.Files["SPRINGTI.PAL"] = "0,1,2,3\r\n4,5,20,7\n56,9,18,27\n36,45,54,63,99,98\n";
    AnswerDialog("springtime");
    EXPECT_EQ(state.MessageText, "");
    EXPECT_EQ(Entries(), Palette1);
    EXPECT_EQ(table[16], old[16]);
    EXPECT_EQ(services.Screen.Palette(), Palette1);
    EXPECT_EQ(files.WriteAttempts, 0);
    EXPECT_TRUE(files.Has("SPRINGTI.PAL"));
}

TEST_F(PalettesTest, BadFilesKeepTheEntriesNotReadAndApplyNothing) {
    struct Case {
        std::string Contents; // empty: no such file
        std::size_t EntriesRead;
    };
    for (const Case& c : {Case{"", 0}, Case{"1,2,3\n", 3}, Case{"1,2,blue,4,5\n", 2}}) {
        SCOPED_TRACE(c.Contents);
        files.Files.clear();
        if (!c.Contents.empty()) files.Files["BAD.PAL"] = c.Contents;
        table = old;
        const auto before = services.Screen.Palette();
        AnswerDialog("bad");
        EXPECT_EQ(state.MessageText, "< Palette file not found! >");
        // The good numbers in these files count up from 1, so entry i holds i + 1 where it was
        // read. With 1,2,blue the first two entries change and entry 2 keeps its 42.
        for (std::size_t i = 0; i < 17; ++i)
            EXPECT_EQ(table[i], i < c.EntriesRead ? static_cast<int>(i) + 1 : old[i]) << i;
        EXPECT_EQ(services.Screen.Palette(), before);
    }
}

TEST_F(PalettesTest, AnEmptyAnswerKeepsAndAppliesTheTable) {
    AnswerDialog("");
    EXPECT_EQ(state.MessageText, "");
    EXPECT_EQ(table, old);
    EXPECT_EQ(services.Screen.Palette(), Entries());
}

TEST_F(PalettesTest, DialogAsksOnItsRowAndLeavesItBlank) {
    services.Screen.Locate(12, 1);
    services.Screen.Print(std::string(80, '#'), false);
    std::string asked;
    const std::string answer = "a very long answer typed here\r"; // more than the key buffer
    std::size_t typed = 0;
    backend.OnPoll = [&](ScreenServices& s) {
        // The row is copied on the first poll, before a key goes in, so it holds the bare
        // question.
        if (asked.empty()) {
            asked = Row(12);
            EXPECT_EQ(ReadTextCell(s.Screen, {12, 10}).Background, 3); // scheme 2: black on cyan
            EXPECT_TRUE(s.Screen.CursorVisible());
            EXPECT_EQ(WriteVisiblePagePng(OutputPath("library-palette-dialog.png"), s.Screen), 0);
        }
        // One character for each poll keeps the key buffer from filling up.
        if (typed < answer.size()) s.Keys.PushCharacter(answer[typed++]);
    };
    SelectPalette(state, services, 0, table, 12, 10);
    backend.OnPoll = nullptr;
    // The answer is read at column + 30, over the prompt's padding.
    EXPECT_EQ(asked,
              std::string(9, ' ') + " Enter Palette Number or Name" + " ? " + std::string(39, ' '));
    EXPECT_EQ(Row(12), std::string(80, ' '));
    for (const int column : {1, 40, 80})
        EXPECT_EQ(ReadTextCell(services.Screen, {12, column}).Background, 0) << column;
    EXPECT_FALSE(services.Screen.CursorVisible());
    EXPECT_EQ(state.MessageText, "< Palette file not found! >"); // A VERY L.PAL
}

} // namespace
} // namespace garmentia
