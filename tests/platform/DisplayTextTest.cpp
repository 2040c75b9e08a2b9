/*
 * Prints text and compares the page's pixels with the font table, along with the cursor position
 * after each step. Rows and columns count from 1, so a cell's top-left pixel is ((column - 1) *
 * width, (row - 1) * height). The graphics tests work on a grid of 43 rows by 80 columns of 8x8
 * cells, and the last test covers the stretched cells of the text modes.
 */
#include <gtest/gtest.h>

#include "platform/Display.h"
#include "platform/Errors.h"
#include "support/DisplayRig.h"

namespace garmentia {
// Declared by hand, so the type and extents here must be kept equal to those of the definition.
extern const std::uint8_t Font8x8[256][8];
}

using namespace garmentia;

namespace {

int PixelAt(const Display& display, int x, int y) {
    return display.PageData(display.ActivePage())[y * Display::Width + x];
}

// True when the cell whose top-left pixel is (left, top) shows `code` in the given
// colours, each glyph pixel stretched to scaleX x (rows scaled to cellHeight).
bool CellShows(const Display& display, int left, int top, unsigned char code, int foreground,
               int background, int cellWidth = 8, int cellHeight = 8) {
    for (int y = 0; y < cellHeight; ++y)
        for (int x = 0; x < cellWidth; ++x) {
            // Scales the cell position back to a glyph row and column, then shifts that column's
            // bit up to 0x80. In a cell 14 high, y 13 reads glyph row 13 * 8 / 14 = 7.
            const bool lit = (Font8x8[code][y * 8 / cellHeight] << (x * 8 / cellWidth)) & 0x80;
            if (PixelAt(display, left + x, top + y) != (lit ? foreground : background))
                return false;
        }
    return true;
}

using GraphicsText = DisplayRig;

} // namespace

TEST_F(GraphicsText, PrintDrawsOpaqueCellsAtTheCursorAndAdvances) {
    // Colour 9 differs from both text colours, so an unlit glyph pixel that was left undrawn would
    // show.
    display.FilledBox({0, 0}, Display::LastPoint, 9);
    display.SetColour(14, 1);
    ASSERT_EQ(display.Locate(3, 5), NoError);
    display.Print("Ab", false);
    EXPECT_TRUE(CellShows(display, 32, 16, 'A', 14, 1));
    EXPECT_TRUE(CellShows(display, 40, 16, 'b', 14, 1));
    EXPECT_EQ(PixelAt(display, 48, 16), 9) << "nothing beyond the printed cells";
    EXPECT_EQ(display.CursorRow(), 3);
    EXPECT_EQ(display.CursorColumn(), 7);
    display.Print("", true);
    EXPECT_EQ(display.CursorRow(), 4);
    EXPECT_EQ(display.CursorColumn(), 1);
}

TEST_F(GraphicsText, ColourMinusOneKeepsThatColour) {
    display.SetColour(12, 3);
    display.SetColour(-1, 4);
    EXPECT_EQ(display.Foreground(), 12);
    EXPECT_EQ(display.Background(), 4);
    display.SetColour(10, -1);
    EXPECT_EQ(display.Foreground(), 10);
    EXPECT_EQ(display.Background(), 4);
}

TEST_F(GraphicsText, LocateOutsideTheGridIsAnError) {
    // Point serves as a (row, column) pair here: X is the row and Y the column.
    const Point bad[] = {{0, 1}, {44, 1}, {1, 0}, {1, 81}};
    for (const Point& cell : bad)
        EXPECT_EQ(display.Locate(cell.X, cell.Y), IllegalFunctionCall) << cell.X << "," << cell.Y;
    EXPECT_EQ(display.Locate(43, 80), NoError);
    EXPECT_EQ(display.CursorRow(), 43);
}

TEST_F(GraphicsText, AFullLastRowDoesNotScrollUntilMoreTextFollows) {
    display.SetColour(15, 0);
    display.Locate(1, 1);
    display.Print("top", false);
    display.Locate(43, 1);
    // The 80th character leaves the cursor on column 80 with the wrap still pending. Wrapping at
    // once would scroll "top" off the screen.
    display.Print(std::string(80, 'x'), false);
    EXPECT_EQ(display.CursorRow(), 43);
    EXPECT_EQ(display.CursorColumn(), 80);
    EXPECT_TRUE(CellShows(display, 0, 0, 't', 15, 0));
    EXPECT_TRUE(CellShows(display, 632, 336, 'x', 15, 0));

    display.Print("yz", false); // wraps: the screen scrolls one row, "yz" on the last row
    EXPECT_TRUE(CellShows(display, 0, 328, 'x', 15, 0));
    EXPECT_TRUE(CellShows(display, 0, 336, 'y', 15, 0));
    EXPECT_TRUE(CellShows(display, 8, 336, 'z', 15, 0));
    EXPECT_EQ(display.CursorColumn(), 3);
}

TEST_F(GraphicsText, FullRowWithLineEndMovesDownOnce) {
    display.Locate(5, 1);
    // The line end uses up the pending wrap, so the cursor reaches row 6 and not row 7.
    display.Print(std::string(80, 'x'), true);
    EXPECT_EQ(display.CursorRow(), 6);
    EXPECT_EQ(display.CursorColumn(), 1);
    display.Locate(7, 79);
    // 'a' and 'b' fill columns 79 and 80, and 'c' wraps to row 8, whose top is (8 - 1) * 8 = 56.
    display.Print("abc", false);
    EXPECT_EQ(display.CursorRow(), 8);
    EXPECT_EQ(display.CursorColumn(), 2);
    EXPECT_TRUE(CellShows(display, 0, 56, 'c', 7, 0));
}

TEST_F(GraphicsText, LineEndOnTheWindowsLastRowScrollsOnlyTheWindow) {
    display.SetColour(15, 0);
    // Marks each of the rows 1 to 4 with its own digit, so that a moved row can be recognised.
    for (int row = 1; row <= 4; ++row) {
        display.Locate(row, 1);
        display.Print(std::string(1, static_cast<char>('0' + row)), false);
    }
    ASSERT_EQ(display.SetTextWindow(2, 3), NoError);
    EXPECT_EQ(display.CursorRow(), 2);
    // Changed after the digits are printed, so the row freed by the scroll differs from the old
    // background 0.
    display.SetColour(-1, 2);
    display.Locate(3, 1);
    display.Print("", true);
    EXPECT_EQ(display.CursorRow(), 3);
    EXPECT_TRUE(CellShows(display, 0, 0, '1', 15, 0)) << "above the window stays";
    EXPECT_TRUE(CellShows(display, 0, 8, '3', 15, 0)) << "row 3 moved up into row 2";
    EXPECT_EQ(PixelAt(display, 0, 16), 2) << "the freed row takes the background";
    EXPECT_EQ(PixelAt(display, 639, 23), 2);
    EXPECT_TRUE(CellShows(display, 0, 24, '4', 15, 0)) << "below the window stays";

    EXPECT_EQ(display.SetTextWindow(3, 2), IllegalFunctionCall);
    EXPECT_EQ(display.SetTextWindow(1, 44), IllegalFunctionCall);
}

TEST_F(GraphicsText, ClearFillsTheViewportOrThePageWithTheBackground) {
    display.SetColour(-1, 3);
    display.Clear();
    EXPECT_EQ(PixelAt(display, 0, 0), 3);
    EXPECT_EQ(PixelAt(display, 639, 349), 3);
    // Both corners belong to the viewport, so x 20 is cleared while x 9 and x 21 keep colour 3.
    ASSERT_EQ(display.SetViewport({10, 10}, {20, 20}), NoError);
    display.SetColour(-1, 4);
    display.Clear();
    EXPECT_EQ(PixelAt(display, 10, 10), 4);
    EXPECT_EQ(PixelAt(display, 20, 20), 4);
    EXPECT_EQ(PixelAt(display, 21, 20), 3);
    EXPECT_EQ(PixelAt(display, 9, 10), 3);
}

TEST(TextModeText, CellsAreStretchedToFillTheScreen) {
    Display display;
    for (const int columns : {80, 40}) {
        ASSERT_EQ(display.SetTextMode(columns, 0, 0), NoError);
        EXPECT_EQ(display.TextColumns(), columns);
        EXPECT_EQ(display.TextRows(), 25);
        display.SetColour(14, 6);
        display.Locate(25, columns);
        // Prints in the bottom right cell without a line end, so nothing scrolls. With 40 columns
        // that cell is 16 wide and starts at x 624, y 24 * 14 = 336.
        display.Print("\xBA", false);
        const int cellWidth = 640 / columns;
        EXPECT_TRUE(CellShows(display, 640 - cellWidth, 336, 0xBA, 14, 6, cellWidth, 14))
            << columns;
        EXPECT_EQ(display.Locate(26, 1), IllegalFunctionCall);
    }
}
