#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "drawing/StageFigures.h"
#include "icons/IconImage.h"

namespace garmentia::icons {
namespace {

constexpr std::uint32_t Wall = 0x000080, Figure = 0xFF0000, Elsewhere = 0x00FF00;
constexpr Region Stage{GStageTopLeft.X, GStageTopLeft.Y, StageBottomRight(GStageTopLeft).X,
                       StageBottomRight(GStageTopLeft).Y};

// A screen whose stage holds a block 20 pixels wide and 40 tall, and whose every pixel
// outside the stage is of a colour the icon must never show.
std::vector<std::uint32_t> ScreenWithBlock() {
    std::vector<std::uint32_t> rgb(Display::Width * Display::Height, Elsewhere);
    for (int y = Stage.Top; y <= Stage.Bottom; ++y)
        for (int x = Stage.Left; x <= Stage.Right; ++x)
            rgb[static_cast<std::size_t>(y * Display::Width + x)] =
                x >= 200 && x < 220 && y >= 100 && y < 140 ? Figure : Wall;
    return rgb;
}

int CountInRow(const std::vector<std::uint32_t>& icon, int size, int row, std::uint32_t colour) {
    return static_cast<int>(
        std::count(icon.begin() + row * size, icon.begin() + (row + 1) * size, colour));
}

TEST(IconImage, FindsWhatDiffersFromTheBackgroundWithinTheStage) {
    const std::vector<std::uint32_t> rgb = ScreenWithBlock();
    const Region found = FindFigure(rgb, Stage, Wall);
    EXPECT_EQ(found.Left, 200);
    EXPECT_EQ(found.Top, 100);
    EXPECT_EQ(found.Right, 219);
    EXPECT_EQ(found.Bottom, 139);
    const std::vector<std::uint32_t> empty(Display::Width * Display::Height, Wall);
    EXPECT_EQ(FindFigure(empty, Stage, Wall).Right, Stage.Right) << "no figure: the whole stage";
}

TEST(IconImage, CentresTheFigureWithTallPixelsAndShowsNothingBeyondTheStage) {
    const std::vector<std::uint32_t> rgb = ScreenWithBlock();
    constexpr int Size = 64;
    // The block is 40 x 1.37 = 55 units tall and 20 wide: it fills the height, and 20/55 of
    // the width, in the middle.
    const std::vector<std::uint32_t> icon =
        ScaleToSquare(rgb, Stage, FindFigure(rgb, Stage, Wall), Wall, Size, 0);
    ASSERT_EQ(icon.size(), static_cast<std::size_t>(Size * Size));
    const int across = CountInRow(icon, Size, Size / 2, Figure);
    EXPECT_NEAR(across, 23, 1);
    EXPECT_EQ(icon[Size / 2 * Size + Size / 2 - across / 2], Figure);
    EXPECT_EQ(icon[Size / 2 * Size + Size / 2 + across / 2 - 1], Figure);
    EXPECT_EQ(icon[Size / 2], Figure) << "the top row";
    EXPECT_EQ(icon[(Size - 1) * Size + Size / 2], Figure) << "the bottom row";
    EXPECT_EQ(icon[0], Wall);
    // The square reaches 17 pixels beyond the block's sides; a block at the stage's edge
    // takes the square past it, where only the background may show.
    const Region atEdge{150, 100, 169, 139};
    const std::vector<std::uint32_t> edgeIcon = ScaleToSquare(rgb, Stage, atEdge, Wall, Size, 0);
    EXPECT_EQ(std::count(edgeIcon.begin(), edgeIcon.end(), Elsewhere), 0);
}

TEST(IconImage, APortraitIsTheFiguresTopCentredOnTheHeadNotOnWhatItHolds) {
    // A head 20 wide on a body 40 wide, 100 rows in all, and a purse held out low at the
    // left, which widens the figure but must not pull the portrait aside.
    std::vector<std::uint32_t> rgb(Display::Width * Display::Height, Wall);
    const auto paint = [&](int left, int top, int right, int bottom) {
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                rgb[static_cast<std::size_t>(y * Display::Width + x)] = Figure;
    };
    paint(200, 100, 219, 119);
    paint(190, 120, 229, 199);
    paint(160, 170, 169, 180);
    const Region figure = FindFigure(rgb, Stage, Wall);
    ASSERT_EQ(figure.Left, 160);
    const Region portrait = FindPortrait(rgb, figure, Wall, 30);
    EXPECT_EQ(portrait.Top, 99) << "a row of room above the head";
    EXPECT_EQ(portrait.Bottom - portrait.Top + 1, 30);
    EXPECT_EQ(portrait.Right - portrait.Left + 1, 41) << "30 rows are 41 pixels on a 4:3 screen";
    EXPECT_NEAR((portrait.Left + portrait.Right) / 2.0, 209.5, 1.0);
}

TEST(IconImage, ShrinkingAveragesThePixelsEachIconPixelCovers) {
    // Stripes one pixel wide, alternately black and white, shrunk eightfold: grey, not a
    // colour picked by chance.
    std::vector<std::uint32_t> rgb(Display::Width * Display::Height, 0);
    for (std::size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = i % 2 ? 0xFFFFFF : 0x000000;
    const Region screen{0, 0, Display::Width - 1, Display::Height - 1};
    const Region figure{100, 50, 355, 236}; // 256 wide, 187 x 1.37 = 256 tall
    const std::vector<std::uint32_t> icon = ScaleToSquare(rgb, screen, figure, 0, 32, 0);
    for (std::uint32_t pixel : icon) {
        const std::uint32_t red = pixel >> 16;
        EXPECT_NEAR(static_cast<int>(red), 128, 16);
    }
}

} // namespace
} // namespace garmentia::icons
