/*
 * Runs FlashMessage on a virtual clock and records when its text stood on the screen. The
 * constructor hooks Watch into the backend's polls; there it first carries out an action that has
 * fallen due, then looks for the message colour and extends the list of showings. Flash returns
 * when the message has ended, so input meant to arrive during it must be put in atTime beforehand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "input/MouseDriver.h"
#include "library/FlashMessage.h"
#include "shell/GameState.h"
#include "support/FailingFileLayer.h"
#include "support/FakeBackend.h"
#include "support/ScreenText.h"

namespace garmentia {
namespace {

// Nothing else on this row may use the colour, since a single pixel of it counts as the message.
constexpr int Row = CommandBarRow, Colour = 14;

// When the message stood on its row: start and end of every showing on the virtual clock.
struct Showing {
    double FromSeconds = 0.0, ToSeconds = 0.0;
};

class FlashMessageTest : public ::testing::Test {
  protected:
    FlashMessageTest() {
        services.Screen.SetGraphicsMode(0, 0);
        services.Mouse.Installed = true;
        state.MousePresent = MouseInit(state, services, state.MousePresent);
        backend.OnPoll = [this](ScreenServices&) { Watch(); };
    }
    // Any pixel of the message colour on the row means the message is up.
    bool Shown() const {
        const std::uint8_t* page = services.Screen.PageData(0);
        // Text rows count from 1 and are 8 pixels high, with one byte to a pixel: row 2 covers
        // pixel rows 8 to 15.
        for (int i = (Row - 1) * 8 * Display::Width; i < Row * 8 * Display::Width; ++i)
            if (page[i] == Colour) return true;
        return false;
    }
    void Watch() {
        // Runs once, at the first poll at or after its time. The reset comes after the call
        // because the function lives inside atTime; an action that set a new one would therefore
        // lose it.
        if (atTime && backend.ElapsedClockSeconds >= atTime->first) {
            atTime->second();
            atTime.reset();
        }
        const bool shown = Shown();
        const double now = backend.ElapsedClockSeconds;
        // A change from hidden to shown opens a new showing, and each later poll that still sees
        // it moves its end. Times are thus exact to the distance between two polls, which the
        // tests allow for with small tolerances.
        if (shown && !wasShown) showings.push_back({now, now});
        if (shown) showings.back().ToSeconds = now;
        wasShown = shown;
    }
    void Flash(const std::string& text) {
        FlashMessage(state, services, ScreenColumns, text, Row, 0.0f, Colour);
    }
    FakeBackend backend;
    FailingFileLayer files;
    ScreenServices services{backend, files};
    GameState state;
    std::optional<std::pair<double, std::function<void()>>> atTime;
    std::vector<Showing> showings;
    bool wasShown = false;
};

TEST_F(FlashMessageTest, ShowsThreeTimesForOneAndAHalfSecondsWithShortGapsThenErases) {
    Flash("< This door is already open! >");
    ASSERT_EQ(showings.size(), 3u);
    for (std::size_t i = 0; i < showings.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(showings[i].ToSeconds - showings[i].FromSeconds, 1.5, 0.003);
        if (i > 0) {
            EXPECT_NEAR(showings[i].FromSeconds - showings[i - 1].ToSeconds, 0.1, 0.003);
        }
    }
    // Three showings of 1.5 seconds and two gaps of 0.1 make 4.7, so no gap is waited out after
    // the last showing.
    EXPECT_NEAR(backend.ElapsedClockSeconds, 4.7, 0.01);
    EXPECT_FALSE(Shown());
}

TEST_F(FlashMessageTest, AKeyEndsItAfterTheCurrentShowingAndIsUsedUp) {
    atTime = {0.5, [this] { services.Keys.PushCharacter('o'); }};
    Flash("< Please choose again! >");
    ASSERT_EQ(showings.size(), 1u);
    // The key comes at 0.5 seconds, yet the showing still runs its full 1.5.
    EXPECT_NEAR(backend.ElapsedClockSeconds, 1.5, 0.01);
    EXPECT_EQ(services.ReadKey(), "") << "the key that stopped the message is not carried out";
}

TEST_F(FlashMessageTest, OnlyAMouseMoveOfMoreThanTenPixelsSidewaysEndsIt) {
    struct Case {
        int DeltaX, DeltaY;
        std::size_t Showings;
    };
    // A sideways move of exactly 10 pixels is still ignored, and so is a vertical one of 100.
    for (const Case& c : {Case{11, 0, 1}, Case{-11, 0, 1}, Case{10, 0, 3}, Case{0, 100, 3}}) {
        SCOPED_TRACE(std::to_string(c.DeltaX) + "," + std::to_string(c.DeltaY));
        showings.clear();
        const Point start{services.Mouse.X, services.Mouse.Y};
        // The clock runs on from case to case, so the moment is set relative to now. Half a second
        // falls inside the first showing.
        atTime = {backend.ElapsedClockSeconds + 0.5, [this, c, start] {
                      services.Mouse.X = start.X + c.DeltaX;
                      services.Mouse.Y = start.Y + c.DeltaY;
                  }};
        Flash("< Please choose again! >");
        EXPECT_EQ(showings.size(), c.Showings);
        services.Mouse.X = start.X;
        services.Mouse.Y = start.Y;
    }
}

TEST_F(FlashMessageTest, OddLengthsAreCentredWithHalvesToTheEvenColumn) {
    struct Case {
        std::string Text;
        int FirstColumn; // of the leading blank
    };
    // The first column is half of what the text leaves of 80 columns: 27 characters leave 53, so
    // 26.5 goes to 26; 21 leave 59, so 29.5 goes to 30; 22 give 29 exactly.
    for (const Case& c : {Case{"< Palette file not found! >", 26}, // 26.5 -> 26
                          Case{"< Nothing to put! ! >", 30},       // 29.5 -> 30
                          Case{"< Twenty-two chars!! >", 29}}) {
        SCOPED_TRACE(c.Text);
        atTime = {backend.ElapsedClockSeconds + 1.0, [this, c] {
                      // The text follows its leading blank: with the blank in column 26, 27
                      // characters fill columns 27 to 53.
                      const int last = c.FirstColumn + static_cast<int>(c.Text.size());
                      EXPECT_EQ(ReadTextRow(services.Screen, Row, c.FirstColumn + 1, last), c.Text);
                      EXPECT_EQ(ReadTextCell(services.Screen, {Row, c.FirstColumn}).Character, ' ');
                      services.Keys.PushCharacter('x'); // one showing is enough
                  }};
        Flash(c.Text);
        // Without this, a message that never reached the planned moment would pass with its text
        // unread.
        EXPECT_FALSE(atTime.has_value()) << "the message was read while it stood";
        // Takes out the key should it still be waiting, so that it cannot cut the next case short.
        services.ReadKey();
    }
}

} // namespace
} // namespace garmentia
