#include <gtest/gtest.h>

#include <string>

#include "platform/PictureLayout.h"

namespace garmentia {
namespace {

std::string Describe(const PictureRect& r) {
    return std::to_string(r.X) + "," + std::to_string(r.Y) + " " + std::to_string(r.Width) + "x" +
           std::to_string(r.Height);
}

TEST(PictureLayout, FitsTheLargestWholeMultipleOr43Centred) {
    struct Case {
        int Width, Height;
        const char* Picture;
    };
    for (const Case& c : {
             Case{640, 480, "0,0 640x480"},
             {1280, 1024, "0,32 1280x960"},    // the window test's screen
             {1920, 1080, "320,60 1280x960"},  // height limits the scale
             {1919, 1440, "319,240 1280x960"}, // one pixel short of three times
             {641, 479, "1,0 638x479"},        // smaller than 640x480: any 4:3 size
             {400, 400, "0,50 400x300"},
             {800, 200, "267,0 266x200"},
             {1, 1, "0,0 1x0"}, // squeezed to nothing: empty, no division by zero later
             {0, 480, "0,0 0x0"},
             {-5, 100, "0,0 0x0"},
         }) {
        EXPECT_EQ(Describe(FitPicture(c.Width, c.Height)), c.Picture) << c.Width << "x" << c.Height;
    }
    EXPECT_TRUE(FitPicture(1, 1).Empty());
}

// In a picture at least as large as the screen every screen pixel maps to a window point
// that maps back to it, the first of its block, so a click lands on the pixel drawn under
// it. A smaller window shows only some pixels: a point then lands on the asked pixel or on
// the next one shown.
TEST(PictureLayout, WindowAndScreenPointsConvertBothWays) {
    struct Case {
        PictureRect Picture;
        int MaxMiss;
    };
    for (const Case& c : {Case{FitPicture(640, 480), 0}, Case{FitPicture(1280, 1024), 0},
                          Case{FitPicture(1920, 1440), 0}, Case{FitPicture(333, 251), 1}}) {
        const PictureRect& picture = c.Picture;
        SCOPED_TRACE(Describe(picture));
        for (int x = 0; x < Display::Width; ++x) {
            const Point window = WindowPointOf(picture, {x, 100});
            const int shown = ScreenPointAt(picture, window.X, window.Y).X;
            ASSERT_GE(shown, x);
            ASSERT_LE(shown, x + c.MaxMiss);
            if (window.X > picture.X) {
                ASSERT_LT(ScreenPointAt(picture, window.X - 1, window.Y).X, x);
            }
        }
        for (int y = 0; y < Display::Height; ++y) {
            const Point window = WindowPointOf(picture, {100, y});
            const int shown = ScreenPointAt(picture, window.X, window.Y).Y;
            ASSERT_GE(shown, y);
            ASSERT_LE(shown, y + c.MaxMiss);
            if (window.Y > picture.Y) {
                ASSERT_LT(ScreenPointAt(picture, window.X, window.Y - 1).Y, y);
            }
        }
    }
}

TEST(PictureLayout, PointsOverTheBarsClampToTheNearestEdge) {
    const PictureRect picture = FitPicture(1920, 1080); // bars on all four sides
    EXPECT_FALSE(IsOverPicture(picture, picture.X - 1, picture.Y));
    EXPECT_TRUE(IsOverPicture(picture, picture.X, picture.Y));
    EXPECT_TRUE(
        IsOverPicture(picture, picture.X + picture.Width - 1, picture.Y + picture.Height - 1));
    EXPECT_FALSE(IsOverPicture(picture, picture.X + picture.Width, picture.Y));
    EXPECT_EQ(ScreenPointAt(picture, 0, 0), (Point{0, 0}));
    EXPECT_EQ(ScreenPointAt(picture, 1919, 1079), Display::LastPoint);
    EXPECT_EQ(WindowPointOf(picture, {-7, 900}), WindowPointOf(picture, {0, 349}));
    const PictureRect empty = FitPicture(1, 1);
    EXPECT_FALSE(IsOverPicture(empty, 0, 0));
    EXPECT_EQ(ScreenPointAt(empty, 0, 0), (Point{0, 0}));
}

} // namespace
} // namespace garmentia
