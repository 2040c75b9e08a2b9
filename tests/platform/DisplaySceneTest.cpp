// Fills that meet borders of every kind at once: a frame printed from the font's line
// characters, an ellipse, and both plain and tiled paint on one screen.
#include <gtest/gtest.h>

#include <string>

#include "platform/Display.h"
#include "platform/Errors.h"

using namespace garmentia;

namespace {

// A double-line frame of text rows 1-12, columns 1-40, split into four by single lines.
void PrintFrame(Display& display) {
    display.SetColour(5, 0);
    const std::string left(18, '\xCD'), right(19, '\xCD');
    display.Locate(1, 1);
    display.Print("\xC9" + left + "\xD1" + right + "\xBB", false);
    for (int row = 2; row <= 11; ++row) {
        display.Locate(row, 1);
        display.Print("\xBA" + std::string(18, ' ') + "\xB3" + std::string(19, ' ') + "\xBA",
                      false);
    }
    display.Locate(6, 1);
    display.Print("\xC7" + std::string(18, '\xC4') + "\xC5" + std::string(19, '\xC4') + "\xB6",
                  false);
    display.Locate(12, 1);
    display.Print("\xC8" + left + "\xCF" + right + "\xBC", false);
}

} // namespace

TEST(DisplayScene, FillsStayInsideTheCellsOfAFramePrintedFromTextCharacters) {
    Display display;
    ASSERT_EQ(display.SetGraphicsMode(0, 0), NoError);
    PrintFrame(display);
    display.Ellipse({80, 260}, 60, 14); // default aspect

    const std::string bricks{"\x00\x00\xFF\x00\x00\x00\x80\x00\x00\x00\x80\x00\x00\x00\x80\x00"
                             "\x00\x00\xFF\x00\x00\x00\x08\x00\x00\x00\x08\x00\x00\x00\x08\x00",
                             32};
    const std::string checks{"\xAA\x55\x00\x00\x55\xAA\x00\x00", 8};
    ASSERT_EQ(display.TileFill({20, 20}, bricks, 5), NoError);
    ASSERT_EQ(display.Fill({200, 20}, 6, 5), NoError);
    ASSERT_EQ(display.TileFill({20, 60}, checks, 5), NoError);
    ASSERT_EQ(display.Fill({200, 60}, 13, 5), NoError);
    ASSERT_EQ(display.Fill({80, 260}, 1, 14), NoError);

    EXPECT_EQ(display.ReadPoint({400, 20}), 0) << "nothing leaked out of the frame";
    EXPECT_EQ(display.ReadPoint({200, 100}), 0) << "nor below it";
    EXPECT_EQ(display.ReadPoint({200, 20}), 6);
    EXPECT_EQ(display.ReadPoint({200, 60}), 13) << "the middle line kept the cells apart";
    EXPECT_NE(display.ReadPoint({20, 20}), 6) << "the divider kept the fills apart";
    EXPECT_EQ(display.ReadPoint({80, 260}), 1);
    EXPECT_EQ(display.ReadPoint({5, 260}), 0) << "the ellipse held its fill";
}
