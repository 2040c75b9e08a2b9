/*
 * Runs the artist mode against a hand-made scene with scripted input. The input methods only
 * append steps stamped with cursorSeconds_, which moves on as they are queued; RunArtistMode then
 * enters the mode, and each poll of the backend calls DeliverDueSteps, which carries out the steps
 * whose time has come. All input must therefore be queued before RunArtistMode, which returns when
 * the mode does. The remaining methods copy pages out of the display and count pixels, and work
 * both inside a Then check and after the run.
 */
#include "artist/ArtistRig.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "input/MouseInterrupt.h"
#include "input/PointerBounds.h"
#include "support/ScreenText.h"

namespace garmentia {
namespace {

// DrawScene's fills spread until they meet ClosetLine, so the walls printed in that colour are
// what keeps each front to its own compartment.
constexpr int ClosetLine = 5, ClosetFront = 6;
constexpr char Wall = '\xDB', Knob = '\xEF';
constexpr int WallRows[] = {2, 9, 20, 27, 33, 39};

// Forty rows of closet picture whose right part (columns 67-79) is a column of walled
// compartments with a knob, as the closet data file draws it.
std::array<std::string, 41> HandMadeClosetRows() {
    // One entry more than the forty rows, so that a text row's number is its index; entry 0 stays
    // empty.
    std::array<std::string, 41> rows{};
    for (int row = 1; row <= 40; ++row) {
        std::string& text = rows[static_cast<std::size_t>(row)];
        const bool wallRow = row == 1 || row == 40 || std::ranges::count(WallRows, row) > 0;
        text.assign(80, wallRow ? Wall : ' ');
        // String positions count from 0: 66 and 78 are the screen columns 67 and 79.
        text[0] = text[66] = text[78] = Wall;
    }
    rows[5][72] = Knob;
    return rows;
}

// Tile rows whose even pixels are `even` and odd pixels `odd`, for `rows` rows.
std::string TwoColourTile(int even, int odd, int rows) {
    std::string row;
    for (int plane = 0; plane < 4; ++plane) {
        // A row is four bytes, one for each colour plane, with the leftmost pixel in the highest
        // bit: 0xAA marks the even pixels, 0x55 the odd ones. For even 1 and odd 14, plane 0 gets
        // 0xAA and planes 1 to 3 get 0x55.
        const int bits = ((even >> plane) & 1 ? 0xAA : 0) | ((odd >> plane) & 1 ? 0x55 : 0);
        row += static_cast<char>(bits);
    }
    std::string tile;
    for (int i = 0; i < rows; ++i)
        tile += row;
    return tile;
}

} // namespace

void ArtistRig::SetUp() {
    state.SoundLevel = 0.0f;
    state.ClosetRows = HandMadeClosetRows();
    state.FillPattern1 = TwoColourTile(1, 14, 4);
    state.FillPattern2 = TwoColourTile(2, 13, 4);
    state.FillPattern3 = TwoColourTile(4, 11, 8);

    // The pointer image is a solid white block of 14 by 25 pixels. XOR with 15 flips all four bits
    // of a pixel, so drawing it twice in one place restores what was there, which
    // VisibleWithoutPointer relies on.
    Display scratch;
    scratch.SetGraphicsMode(0, 0);
    scratch.FilledBox({0, 0}, {13, 24}, 15);
    ASSERT_EQ(scratch.GetImage({0, 0}, {13, 24}, state.ArtistPointerImage), 0);

    // The driver must be marked as installed before MouseInit looks for it, since LivePointer
    // assumes a mouse that works.
    services.Mouse.Installed = true;
    state.MousePresent = MouseInit(state, services, state.MousePresent);
    ASSERT_NE(state.MousePresent, 0);
    backend.OnPoll = [this](ScreenServices& polled) { DeliverDueSteps(polled); };

    DrawScene();
    scene = Page(showPage);
}

void ArtistRig::DrawScene() {
    using namespace artist_rig;
    Display& screen = services.Screen;
    ASSERT_EQ(screen.SetGraphicsMode(showPage, showPage), 0);
    screen.SetColour(ClosetLine, 0);
    for (int row = 1; row <= 40; ++row) {
        ASSERT_EQ(screen.Locate(row, 1), 0);
        screen.Print(state.ClosetRows[static_cast<std::size_t>(row)], false);
    }
    // Each seed has to fall between two wall rows. Text row 9 is a wall on pixel rows 64 to 71, so
    // the seed at row 74 starts just below it.
    for (const Point seed : {Point{580, 46}, Point{550, 30}, Point{550, 74}, Point{550, 190},
                             Point{550, 240}, Point{550, 290}, Point{20, 100}})
        ASSERT_EQ(screen.Fill(seed, ClosetFront, ClosetLine), 0);
    screen.FilledBox({136, 40}, {520, 320}, StageBackground);
    for (const StageArea& area :
         {Closed, Below, OpenAbove, OpenLeft, OpenRight, OpenBelow, WhiteRim, GreyRim}) {
        // The filled box covers its own edges too, so the outline has to be drawn second.
        screen.FilledBox(area.From, area.To, area.Inside);
        screen.Box(area.From, area.To, area.Outline);
    }
    screen.SetColour(7, 0);
    ASSERT_EQ(screen.Locate(CommandBarRow, CommandBarColumn), 0);
    screen.Print(CommandBar, false);
    // Both pages start out alike, so a later difference between them is the mode's doing.
    ASSERT_EQ(screen.CopyPage(showPage, drawPage), 0);
}

void ArtistRig::Key(const std::string& name) {
    KeysTogether({name});
}

void ArtistRig::KeysTogether(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const std::optional<std::string> key = KeyFromName(name);
        ASSERT_TRUE(key.has_value()) << name;
        // The names all get the same time, as the cursor moves on only after the loop, so a single
        // poll puts them all in the buffer in order.
        steps_.push_back(
            {cursorSeconds_, [key](ScreenServices& polled) { polled.Keys.PushCode(*key); }});
    }
    cursorSeconds_ += KeyGapSeconds;
}

void ArtistRig::Move(int x, int y) {
    steps_.push_back({cursorSeconds_, [x, y](ScreenServices& polled) {
                          polled.Mouse.X = x;
                          polled.Mouse.Y = y;
                      }});
    cursorSeconds_ += KeyGapSeconds;
}

void ArtistRig::Press(int buttonMask) {
    steps_.push_back({cursorSeconds_, [buttonMask](ScreenServices& polled) {
                          polled.Mouse.ButtonMask = buttonMask;
                      }});
    steps_.push_back({cursorSeconds_ + KeyGapSeconds,
                      [](ScreenServices& polled) { polled.Mouse.ButtonMask = 0; }, false});
    cursorSeconds_ += 2 * KeyGapSeconds;
}

void ArtistRig::Then(std::function<void()> check) {
    steps_.push_back({cursorSeconds_, [check](ScreenServices&) { check(); }});
    cursorSeconds_ += KeyGapSeconds;
}

void ArtistRig::DeliverDueSteps(ScreenServices&) {
    const double now = backend.ElapsedClockSeconds;
    // Steps lie in time order as long as Wait is given no negative time, so the search can stop at
    // the first one not yet due.
    while (nextStep_ < steps_.size() && steps_[nextStep_].AtSeconds <= now)
        steps_[nextStep_++].Do(services);
    // Throwing is the way out of a mode that goes on polling without end; the exception unwinds
    // through ArtistMode and fails the test.
    if (now > cursorSeconds_ + RunLimitSeconds)
        throw std::runtime_error("the artist mode is still running after its last input");
}

void ArtistRig::RunArtistMode() {
    const ArtistOutcome outcome = ArtistMode(state, services, drawPage, showPage);
    pointerX = outcome.Pointer.X;
    pointerY = outcome.Pointer.Y;
    drawPage = outcome.DrawPage;
    showPage = outcome.ShowPage;
    // Undelivered steps mean that checks or keys were passed over, which would otherwise let a
    // test succeed without having looked.
    for (std::size_t step = nextStep_; step < steps_.size(); ++step)
        EXPECT_FALSE(steps_[step].Needed) << "the mode ended before all its input was given";
}

PagePixels ArtistRig::Page(int page) const {
    const std::uint8_t* pixels = services.Screen.PageData(page);
    return PagePixels(pixels, pixels + Display::Width * Display::Height);
}

Point ArtistRig::LivePointer() const {
    const Point mouse = ConfinedPosition(services.Mouse);
    return {std::clamp(mouse.X, PointerLeft, PointerRight),
            std::clamp(mouse.Y, PointerTop, PointerBottom)};
}

// Works on a copy, so the page on view keeps its pointer. The position must be where the pointer
// stands, or the XOR adds a block instead of removing one.
PagePixels ArtistRig::VisibleWithoutPointer(int x, int y) const {
    Display scratch;
    scratch.SetGraphicsMode(0, 0);
    std::memcpy(scratch.MutablePageData(0), services.Screen.PageData(services.Screen.VisiblePage()),
                Display::Width * Display::Height);
    scratch.PutImage({x, y}, state.ArtistPointerImage, RasterOp::Xor);
    const std::uint8_t* pixels = scratch.PageData(0);
    return PagePixels(pixels, pixels + Display::Width * Display::Height);
}

int ArtistRig::DifferingPixels(const PagePixels& picture, const PagePixels& reference) {
    // The command row's pixel rows, eight to a text row.
    constexpr std::size_t CommandRowStart = Index(0, (CommandBarRow - 1) * 8),
                          CommandRowEnd = Index(0, CommandBarRow * 8);
    int differing = 0;
    for (std::size_t i = 0; i < picture.size(); ++i) {
        if (i >= CommandRowStart && i < CommandRowEnd) continue;
        differing += picture[i] != reference[i] ? 1 : 0;
    }
    return differing;
}

// Leaves the outline out: Closed, from (200, 100) to (260, 120), has 59 by 19 pixels inside, and 0
// means that all of them have the attribute.
int ArtistRig::InsideNot(const PagePixels& picture, const StageArea& area, int attribute) {
    int others = 0;
    for (int y = area.From.Y + 1; y < area.To.Y; ++y)
        for (int x = area.From.X + 1; x < area.To.X; ++x)
            others += picture[Index(x, y)] != attribute ? 1 : 0;
    return others;
}

std::string ArtistRig::CommandRow(int page) const {
    return ReadTextRow(services.Screen, CommandBarRow, 1, 80, page);
}

} // namespace garmentia
