/*
 * Checks the notice shown after a picture is saved, from its words to its size. PictureSavedLines
 * turns a path and a home folder into two lines, RenderOverlay draws lines into an ARGB image, and
 * OverlayScale picks a whole factor from two widths. Each is called on its own with plain values.
 */
#include <gtest/gtest.h>

#include "platform/Font8x8.h"
#include "platform/NoticeOverlay.h"

namespace garmentia {
namespace {

TEST(NoticeOverlayTest, NamesTheFolderAsThePlayerKnowsIt) {
    struct Case {
        const char *Written, *Home, *Folder;
    };
    // Only a whole folder name counts as home: /home/anna starts with /home/ann yet stays as
    // written, and a home of "" or "/" gives no ~.
    for (const Case& c : {
             Case{"/home/ann/Pictures/Garmentia/a.png", "/home/ann", "in ~/Pictures/Garmentia"},
             Case{"/home/ann/a.png", "/home/ann", "in ~"},
             Case{"/home/anna/Pictures/a.png", "/home/ann", "in /home/anna/Pictures"},
             Case{"/srv/pictures/a.png", "", "in /srv/pictures"},
             Case{"/pictures/a.png", "/", "in /pictures"},
         }) {
        const auto lines = PictureSavedLines(c.Written, c.Home);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0], "Picture saved");
        EXPECT_EQ(lines[1], c.Folder) << c.Written;
    }
}

// The letters are the game's own, one pixel a font pixel, on the box; a line too long for
// the box keeps its end.
TEST(NoticeOverlayTest, DrawsTheGamesLettersAndKeepsALongLinesEnd) {
    const OverlayImage image = RenderOverlay({"A"});
    ASSERT_EQ(image.Width, 16);
    ASSERT_EQ(image.Height, 16);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool lit = ((Font8x8['A'][y] << x) & 0x80) != 0;
            // Four pixels of margin surround the letter: 4 + 8 + 4 makes the box 16 wide, which is
            // also the row stride.
            const std::uint32_t pixel = image.Argb[static_cast<std::size_t>((y + 4) * 16 + x + 4)];
            EXPECT_EQ(pixel == 0xFFFFFF55, lit) << x << "," << y;
        }
    EXPECT_EQ(image.Argb[0] >> 24, 0xE0u) << "the box lets the picture show through a little";

    const std::string longLine = "in /" + std::string(100, 'x') + "/end";
    const OverlayImage shortened = RenderOverlay({"Picture saved", longLine});
    EXPECT_EQ(shortened.Width, 8 + static_cast<int>(OverlayColumns) * 8);
    EXPECT_EQ(shortened.Height, 8 + 2 * 8 + 3);
}

TEST(NoticeOverlayTest, ScalesToBeReadAndStaysOnThePicture) {
    EXPECT_EQ(OverlayScale(100, 640), 2);
    EXPECT_EQ(OverlayScale(100, 1440), 4);
    // Twice is 912, within nine tenths of 1280 (1152); three times would be 1368.
    EXPECT_EQ(OverlayScale(456, 1280), 2) << "nine tenths of the picture's width at most";
    EXPECT_EQ(OverlayScale(456, 200), 1) << "never smaller than the game's own letters";
}

} // namespace
} // namespace garmentia
