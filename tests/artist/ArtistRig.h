#pragma once
// The artist mode on a virtual clock, with a hand-made closet scene and timed input.
// Steps happen when the clock reaches them; the clock moves 1 ms whenever the mode waits
// for input, so a key given after another arrives once the first was acted on.
//
//   Move(250, 150); Press(MouseRight);   // pick the colour under the pointer
//   Key("p"); Wait(5); Then([&] { ... }); Key("F");
//   RunArtistMode();
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "artist/ArtistMode.h"
#include "input/MouseDriver.h"
#include "platform/KeyNames.h"
#include "platform/ScreenServices.h"
#include "support/TestRig.h"

namespace garmentia {

// A page's pixels, compared whole.
using PagePixels = std::vector<std::uint8_t>;

// Areas of the hand-made stage: each is an outlined rectangle with a seed inside.
struct StageArea {
    Point From, To;
    int Outline, Inside;
    Point Seed() const { return {(From.X + To.X) / 2, (From.Y + To.Y) / 2}; }
};

namespace artist_rig {
inline constexpr StageArea Closed{{200, 100}, {260, 120}, 0, 15};
inline constexpr StageArea Below{{200, 121}, {260, 190}, 0, 15}; // 15 pixels under Closed
inline constexpr StageArea OpenAbove{{300, 50}, {340, 150}, 0, 15};
inline constexpr StageArea OpenLeft{{120, 200}, {170, 250}, 0, 15};
inline constexpr StageArea OpenRight{{460, 200}, {510, 250}, 0, 15};
inline constexpr StageArea OpenBelow{{360, 250}, {400, 310}, 0, 15};
inline constexpr StageArea WhiteRim{{300, 200}, {340, 240}, 15, 3};
inline constexpr StageArea GreyRim{{360, 100}, {420, 150}, 7, 12};
inline constexpr int StageBackground = 6;
inline constexpr int MouseLeft = 1, MouseRight = 2, MouseMiddle = 4, MouseBoth = 3;
} // namespace artist_rig

class ArtistRig : public ::testing::Test, public TestRig {
  protected:
    static constexpr double KeyGapSeconds = 0.05;
    // A mode still running this long after its last step has missed its way out.
    static constexpr double RunLimitSeconds = 120.0;

    // The main loop's page variables after the start-up (page 1 shown and drawn on), and
    // its pointer; RunArtistMode gives them what the mode returns.
    int pointerX = 320, pointerY = 175, drawPage = 0, showPage = 1;
    PagePixels scene; // the picture on view when the mode starts

    void SetUp() override;

    // --- timed input ---
    void Key(const std::string& name);
    // Keys that reach the buffer together, as when typed while a command runs.
    void KeysTogether(const std::vector<std::string>& names);
    void Move(int x, int y);
    void Press(int buttonMask);
    void Wait(double seconds) { cursorSeconds_ += seconds; }
    void Then(std::function<void()> check);
    void RunArtistMode();

    // --- looking at the pages ---
    PagePixels Page(int page) const;
    int At(int page, int x, int y) const { return Page(page)[Index(x, y)]; }
    static constexpr std::size_t Index(int x, int y) {
        return static_cast<std::size_t>(y * Display::Width + x);
    }
    // The visible page with the artist pointer taken off at (x, y).
    PagePixels VisibleWithoutPointer(int x, int y) const;

    // --- while the mode runs ---
    // Where the mode shows the pointer: it follows the mouse (the rig always has one)
    // within the pointer's bounds.
    Point LivePointer() const;
    PagePixels VisibleWithoutLivePointer() const {
        return VisibleWithoutPointer(LivePointer().X, LivePointer().Y);
    }
    // The working page is the one shown; the checkpoint page is the other.
    int WorkingPage() const { return services.Screen.VisiblePage(); }
    int CheckpointPage() const { return 1 - WorkingPage(); }
    // Pixels of `picture` that differ from `reference`, the command row left out (the mode's
    // menu stands there on the working page only).
    static int DifferingPixels(const PagePixels& picture, const PagePixels& reference);
    // Pixels of a stage area's inside, as in `picture`, that are not `attribute`.
    static int InsideNot(const PagePixels& picture, const StageArea& area, int attribute);
    std::string CommandRow(int page) const;

  private:
    struct Step {
        double AtSeconds;
        std::function<void(ScreenServices&)> Do;
        bool Needed = true; // false: a button release that may come after the mode ended
    };
    void DrawScene();
    void DeliverDueSteps(ScreenServices& services);

    std::vector<Step> steps_;
    std::size_t nextStep_ = 0;
    double cursorSeconds_ = 0.1;
};

} // namespace garmentia
