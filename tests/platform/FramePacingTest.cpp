// The window and the page show the picture again only when something changed, and at most
// once a frame: a missed change leaves a stale picture up, a needless one costs a frame.
#include <gtest/gtest.h>

#include "platform/FramePacing.h"
#include "platform/TextCursor.h"

namespace garmentia {
namespace {

// The steps below are written in fractions of this, so their offsets follow the pacing limit if it
// changes.
constexpr double Frame = FramePacing::FrameSeconds;

// One Display and one FramePacing serve all the rows, so each result depends on the rows before it
// and their order matters. The drawing at 2.0 + Frame / 2 is refused because a picture went out at
// 2.0; it must still be remembered, for the next row draws nothing and yet expects a picture.
TEST(FramePacingTest, ShowsWhatChangedAtMostOnceAFrame) {
    Display screen;
    screen.SetGraphicsMode(0, 0);
    FramePacing frames;
    enum class Before { Nothing, Drawing, Damage };
    const struct {
        double At;
        Before What;
        bool Shown;
        const char* Why;
    } steps[] = {
        {0.0, Before::Nothing, true, "the first picture"},
        {1.0, Before::Nothing, false, "nothing changed"},
        {2.0, Before::Drawing, true, "the screen changed"},
        {2.0 + Frame / 2, Before::Drawing, false, "within the frame"},
        {2.0 + 1.5 * Frame, Before::Nothing, true, "the change held back by the frame"},
        {3.0, Before::Damage, true, "the surface lost its picture"},
        {4.0, Before::Nothing, false, "graphics screens show no cursor"},
    };
    int column = 0;
    for (const auto& step : steps) {
        // The column moves on with each drawing, (0,5) and then (1,5), so the second one really
        // alters the page instead of repeating a dot already there.
        if (step.What == Before::Drawing) screen.SetPoint({column++, 5}, 14);
        if (step.What == Before::Damage) frames.MarkDamaged();
        const std::vector<std::uint32_t>* rgb = frames.TakeDueFrame(screen, step.At);
        EXPECT_EQ(rgb != nullptr, step.Shown) << step.Why;
        if (rgb == nullptr) continue;
        std::vector<std::uint32_t> visible;
        screen.RenderVisibleRgb(visible);
        EXPECT_TRUE(*rgb == visible) << step.Why << ": the picture shown is the visible page";
    }
}

// Nothing is drawn between the steps, so only the blink can make a new picture due. The later
// times lie in the middle of a phase, at 0.5, 1.5 and 2.5 blink lengths, which gives lit, dark and
// lit again without touching the moment of change.
TEST(FramePacingTest, TheTextCursorsBlinkIsShownOnItsOwn) {
    Display screen;
    screen.SetTextMode(80, 0, 0);
    screen.SetCursorVisible(true);
    FramePacing frames;
    std::vector<std::uint32_t> plain;
    screen.RenderVisibleRgb(plain);
    const struct {
        double At;
        bool Shown, Lit;
    } steps[] = {{0.0, true, true},
                 {CursorBlinkSeconds / 2, false, true},
                 {CursorBlinkSeconds * 1.5, true, false},
                 {CursorBlinkSeconds * 2.5, true, true}};
    for (const auto& step : steps) {
        const std::vector<std::uint32_t>* rgb = frames.TakeDueFrame(screen, step.At);
        ASSERT_EQ(rgb != nullptr, step.Shown) << step.At;
        if (rgb == nullptr) continue;
        // The plain page was rendered without a cursor, so a picture that differs from it has the
        // cursor lit, and one equal to it has it dark.
        EXPECT_EQ(*rgb != plain, step.Lit) << step.At;
    }
}

} // namespace
} // namespace garmentia
