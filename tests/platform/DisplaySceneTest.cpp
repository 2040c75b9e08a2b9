// Builds a scene with every kind of drawing and writes it as display_scene.png into the
// build directory, for a person to look at; the checks here only make sure that the
// frame drawn from text characters held the fills in.
#include <gtest/gtest.h>

#include <numbers>

#include "platform/Display.h"
#include "platform/Errors.h"
#include "platform/PngWriter.h"

using namespace garmentia;

namespace {

constexpr double Pi = std::numbers::pi;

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

void PrintCharacterSet(Display& display) {
    display.SetColour(15, 1);
    for (int code = 0; code < 256; ++code) {
        display.Locate(14 + code / 32, 45 + code % 32);
        display.Print(std::string(1, static_cast<char>(code)), false);
    }
}

void PrintColours(Display& display) {
    for (int colour = 0; colour < 16; ++colour) {
        display.SetColour(colour, colour == 0 ? 7 : 0);
        display.Locate(2 + colour % 8, 45 + colour / 8 * 17);
        display.Print("Colour " + std::to_string(colour) + " \x03\xE9", false);
    }
}

void DrawLinesAndEllipses(Display& display) {
    const std::uint16_t styles[] = {0xFFFF, 0x8080, 0x8888, 0x94A4, 0xAAAA, 0xECEC, 0xFEFE};
    for (int i = 0; i < 7; ++i)
        display.Line({8, 110 + 8 * i}, {300, 110 + 8 * i + 20}, 9 + i % 7, styles[i]);
    display.Ellipse({80, 260}, 60, 14);             // default aspect
    display.Ellipse({200, 260}, 50, 10, 0, 0, 2.0); // tall
    display.Ellipse({200, 260}, 50, 12, Pi / 4, 7 * Pi / 4, 1.0, false);
    display.Ellipse({300, 260}, 40, 11, -Pi / 2, -2 * Pi, 1.0, false); // pie
    display.Box({330, 200}, {430, 320}, 13, 0xF0F0);
}

} // namespace

TEST(DisplayScene, WritesAScreenshotOfEveryPrimitive) {
    Display display;
    ASSERT_EQ(display.SetGraphicsMode(0, 0), NoError);
    PrintFrame(display);
    PrintColours(display);
    PrintCharacterSet(display);
    DrawLinesAndEllipses(display);

    const std::string bricks{"\x00\x00\xFF\x00\x00\x00\x80\x00\x00\x00\x80\x00\x00\x00\x80\x00"
                             "\x00\x00\xFF\x00\x00\x00\x08\x00\x00\x00\x08\x00\x00\x00\x08\x00",
                             32};
    const std::string checks{"\xAA\x55\x00\x00\x55\xAA\x00\x00", 8};
    ASSERT_EQ(display.TileFill({20, 20}, bricks, 5), NoError);
    ASSERT_EQ(display.Fill({200, 20}, 6, 5), NoError);
    ASSERT_EQ(display.TileFill({20, 60}, checks, 5), NoError);
    ASSERT_EQ(display.Fill({200, 60}, 13, 5), NoError);
    ASSERT_EQ(display.Fill({80, 260}, 1, 14), NoError);
    ASSERT_EQ(display.TileFill({285, 275}, checks, 11), NoError);

    // The fills stayed inside their frame cells.
    EXPECT_EQ(display.ReadPoint({400, 20}), 0);
    EXPECT_EQ(display.ReadPoint({200, 100}), 0);
    EXPECT_EQ(display.ReadPoint({200, 20}), 6);
    EXPECT_NE(display.ReadPoint({20, 20}), 6) << "the divider kept the fills apart";
    EXPECT_EQ(display.ReadPoint({5, 260}), 0) << "the ellipse held its fill";
    ASSERT_EQ(
        WriteVisiblePagePng(std::string(GARMENTIA_BINARY_DIR) + "/display_scene.png", display),
        NoError);

    Display textScreen;
    textScreen.SetTextMode(40, 0, 0);
    textScreen.SetColour(14, 6);
    textScreen.Clear();
    textScreen.Locate(5, 12);
    textScreen.Print("Thanks for playing", false);
    textScreen.SetColour(13, 2);
    textScreen.Locate(10, 12);
    textScreen.Print("\xDA" + std::string(16, '\xC4') + "\xBF", true);
    textScreen.Locate(11, 12);
    textScreen.Print("\xB3   Garmentia    \xB3", true);
    textScreen.Locate(12, 12);
    textScreen.Print("\xC0" + std::string(16, '\xC4') + "\xD9", true);
    ASSERT_EQ(
        WriteVisiblePagePng(std::string(GARMENTIA_BINARY_DIR) + "/display_text40.png", textScreen),
        NoError);
}
