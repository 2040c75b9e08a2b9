/*
 * Plays the whole game under a seeded random stream, then tests the parts that make such a run
 * worth trusting: the stream itself and the rules that judge the game. The stream tests show that
 * a seed can be replayed and that its events reach the keys, buttons and positions wanted. The
 * rule tests start from a state, folder or screen that passes, break one thing and expect the
 * matching finding, so a rule that stopped noticing would fail here. The screen tests share a
 * fixture whose striped stage makes misplaced pixels visible.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "drawing/StageFigures.h"
#include "monkey/play/MonkeyBackend.h"
#include "monkey/play/MonkeyChecks.h"
#include "monkey/play/MonkeyRun.h"
#include "platform/KeyNames.h"
#include "shell/GameState.h"
#include "support/FailingFileLayer.h"
#include "support/FakeBackend.h"
#include "support/Paths.h"

namespace garmentia {
namespace {

// --- the whole game under a random stream ---

class MonkeyPlay : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(MonkeyPlay, KeepsEveryRuleAtEveryPassOfTheLoop) {
    // A seed set in the environment replaces the parameter, so both instances of the suite then
    // play that same seed.
    const std::uint64_t seed = MonkeySeedFromEnvironment(GetParam());
    const std::int64_t events = MonkeyEventsFromEnvironment(10'000);
    const MonkeyReport report = PlayMonkey(seed, events, "MonkeyPlay" + std::to_string(seed));
    // The fault text holds the seed, the event and a command to replay them; the counts below mean
    // little after a broken run, hence ASSERT.
    ASSERT_EQ(report.Fault, "");
    EXPECT_EQ(report.Events, events);
    // The stream reached the loop (most keys fall into messages and drawings, or are read
    // together with others) and dressed the figures.
    EXPECT_GT(report.Passes, events / 50);
    // Without this, a run in which no garment was put on would pass while the worn-list rules had
    // looked at empty lists alone.
    EXPECT_GT(report.PassesWearing, 0);
    RecordProperty("VirtualSeconds", std::to_string(report.VirtualSeconds));
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyPlay, ::testing::Values(1u, 2u));

// --- the stream ---

TEST(MonkeyStream, SameSeedGivesTheSameStream) {
    MonkeyStream first(7), second(7), other(8);
    bool differs = false;
    for (int event = 0; event < 1000; ++event) {
        const MonkeyEvent a = first.Next(), b = second.Next(), c = other.Next();
        // The first drift ends the test, since two streams that have parted would go on to report
        // a thousand differences.
        ASSERT_EQ(a.Key, b.Key);
        ASSERT_EQ(a.X, b.X);
        ASSERT_EQ(a.ButtonMask, b.ButtonMask);
        ASSERT_EQ(a.WaitBeforeMicroseconds, b.WaitBeforeMicroseconds);
        differs = differs || a.Key != c.Key || a.X != c.X;
    }
    EXPECT_TRUE(differs);
}

TEST(MonkeyStream, ReachesEveryKeyEveryButtonAndBeyondThePicture) {
    // Gathers the key codes a player can send. KeyFromName gives nothing for a name without a
    // code, such as a Ctrl combination that doesn't exist, and those are skipped; the set folds
    // names that share one code.
    std::set<std::string> wanted;
    for (int code = '!'; code <= '~'; ++code)
        for (const std::string prefix : {"", "Ctrl+"})
            if (auto key = KeyFromName(prefix + std::string(1, static_cast<char>(code))))
                wanted.insert(*key);
    for (const std::string_view name : KeyTableNames())
        for (const std::string prefix : {"", "Ctrl+"})
            if (auto key = KeyFromName(prefix + std::string(name))) wanted.insert(*key);

    MonkeyStream stream(1);
    std::set<std::string> keys;
    std::set<int> masks;
    bool left = false, right = false, above = false, below = false, longWait = false;
    // The seed is fixed, so this long run gives the same result each time and can't fail by
    // chance.
    for (int event = 0; event < 400'000; ++event) {
        const MonkeyEvent next = stream.Next();
        if (next.Kind == MonkeyEventKind::Key) keys.insert(next.Key);
        if (next.Kind == MonkeyEventKind::Buttons) masks.insert(next.ButtonMask);
        if (next.Kind == MonkeyEventKind::MouseMove) {
            left = left || next.X < 0;
            // The last column is Width - 1, so Width itself already lies outside; the same holds
            // for Height below.
            right = right || next.X >= Display::Width;
            above = above || next.Y < 0;
            below = below || next.Y >= Display::Height;
        }
        longWait = longWait || next.WaitBeforeMicroseconds > 2'000'000;
    }
    // One direction is enough: the stream may send further keys, but none of the wanted ones may
    // be lacking.
    for (const std::string& key : wanted)
        EXPECT_TRUE(keys.contains(key)) << "never sent: code " << int(key.back());
    // The masks 0 to 7 are all the on and off combinations of three button bits.
    EXPECT_EQ(masks, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(left && right && above && below);
    EXPECT_TRUE(longWait);
}

// --- the rules catch what they are for ---

GameState WearingState() {
    // A state that breaks no rule, with as much filled in as the cases need: G wears kind 3 and a
    // hat (kind 8), B a hat from the other half of the items, and compartment 11 is open under its
    // own label. Each case below spoils one part of it.
    GameState state;
    state.GFigure = 2;
    state.GWorn.Rows[1] = {3, 4};
    state.GWorn.Rows[2] = {8, 1};
    state.GWorn.Count = 2;
    state.BFigure = 4;
    state.BWorn.Rows[1] = {8, 7};
    state.BWorn.Count = 1;
    state.OpenCompartment = 11;
    state.OpenCompartmentName = "SWEATERS";
    return state;
}

TEST(MonkeyChecks, StateRulesFindEachBreak) {
    // Both a dressed and a fresh state must pass first, or the cases below could find a fault that
    // was there before the break.
    EXPECT_EQ(StateFault(WearingState()), "");
    EXPECT_EQ(StateFault(GameState{}), "");
    struct Case {
        const char* Name;
        void (*Break)(GameState&);
        const char* Found;
    };
    const Case cases[] = {
        {"compartment 15", [](GameState& s) { s.OpenCompartment = 15; }, "OpenCompartment 15"},
        {"wrong label", [](GameState& s) { s.OpenCompartmentName = "COATS"; }, "\"COATS\""},
        {"label when shut", [](GameState& s) { s.OpenCompartment = 0; },
         "\"SWEATERS\" with compartment 0"},
        {"figure 5", [](GameState& s) { s.BFigure = 5; }, "BFigure 5"},
        {"figure -1", [](GameState& s) { s.GFigure = -1; }, "GFigure -1"},
        {"kind twice",
         [](GameState& s) {
             // Row 1 already holds kind 3. Item 0 is valid, so the repeated kind is the one thing
             // wrong.
             s.GWorn.Rows[2] = {3, 0};
         },
         "repeats the kind of row 1"},
        {"other side's kind",
         [](GameState& s) {
             // Kind 7 lies just below B's range, which starts with the hats at 8.
             s.BWorn.Rows[1] = {7, 0};
         },
         "no garment"},
        {"item 10",
         [](GameState& s) {
             // Item indexes end at 9, so 10 is the first value past the range.
             s.GWorn.Rows[1] = {3, 10};
         },
         "no garment"},
        {"hat of the other half",
         [](GameState& s) {
             // Item 7 is the hat B wears in the starting state: a valid kind for G, but on the
             // wrong side of LastGHatItem.
             s.GWorn.Rows[2] = {8, 7};
         },
         "other figure's half"},
        {"count above rows", [](GameState& s) { s.GWorn.Count = 3; }, "row 3 (0, 0)"},
        {"row beyond count", [](GameState& s) { s.BWorn.Count = 0; }, "beyond count 0"},
        {"row 0 used",
         [](GameState& s) {
             // Row 0 must stay empty although the array has it; {1, 1} would be a fine garment for
             // G in a row from 1 to Count.
             s.GWorn.Rows[0] = {1, 1};
         },
         "row 0"},
        {"count too big", [](GameState& s) { s.BWorn.Count = 11; }, "BWorn count 11"},
    };
    for (const Case& c : cases) {
        // A new state for each case keeps one break from hiding the next, as StateFault returns
        // its first finding.
        GameState state = WearingState();
        c.Break(state);
        EXPECT_NE(StateFault(state).find(c.Found), std::string::npos)
            << c.Name << ": " << StateFault(state);
    }
}

TEST(MonkeyChecks, OnlyAnImportMergeMayChangeTheFolder) {
    // The pairs are size and time of writing. PURSES4A.DWG is an import file, which alone permits
    // a change to PURSES.DWG.
    const FolderListing before{{"GARMENT.DAT", {100, 1}},
                               {"PURSES.DWG", {500, 1}},
                               {"PURSES4A.DWG", {80, 1}},
                               {"HATS.DWG", {300, 1}}};
    FolderListing merged = before;
    merged.erase("PURSES4A.DWG");
    // The merge adds the import's 80 bytes to the 500 there were and leaves a later time.
    merged["PURSES.DWG"] = {580, 2};
    EXPECT_EQ(FolderFault(before, before), "");
    EXPECT_EQ(FolderFault(before, merged), "");

    FolderListing rewritten = before;
    // The size stays 300 and just the time moves, so a rewrite of equal length has to be noticed
    // as well.
    rewritten["HATS.DWG"] = {300, 2};
    EXPECT_EQ(FolderFault(before, rewritten), "HATS.DWG was changed");
    FolderListing lost = before;
    lost.erase("GARMENT.DAT");
    EXPECT_EQ(FolderFault(before, lost), "GARMENT.DAT was deleted");
    FolderListing grown = before;
    grown["SHOT.PNG"] = {1, 2};
    EXPECT_EQ(FolderFault(before, grown), "SHOT.PNG was created");
    // Once the import is gone, the item file must hold still.
    FolderListing again = merged;
    again["PURSES.DWG"] = {600, 3};
    EXPECT_EQ(FolderFault(merged, again), "PURSES.DWG was changed");
}

// A screen whose G stage area is striped, taken as EmptyStageImage.
class MonkeyScreenChecks : public ::testing::Test {
  protected:
    MonkeyScreenChecks() {
        services.Screen.SetGraphicsMode(1, 1);
        // Every second column gets a line, and neighbouring stripes differ in colour: x = 14 gives
        // 14, x = 16 gives 1. On a blank page the pointer block taken below would be all zero, and
        // XOR with it would leave no trace.
        for (int x = 0; x < Display::Width; x += 2)
            services.Screen.Line({x, 0}, {x, 349}, x % 15);
        services.Screen.GetImage(GStageTopLeft, StageBottomRight(GStageTopLeft),
                                 state.EmptyStageImage);
        // Both stages now show the same image, so either side passes until a test changes a pixel.
        services.Screen.PutImage(BStageTopLeft, state.EmptyStageImage, RasterOp::Pset);
        folder = BinaryDir() / "game-runs" / "MonkeyChecks";
        // MonkeyChecks lists this folder when it is constructed, and the directory iterator throws
        // if the folder isn't there.
        std::filesystem::create_directories(folder);
    }
    FakeBackend backend;
    FailingFileLayer files;
    ScreenServices services{backend, files};
    GameState state;
    Display scratch;
    std::filesystem::path folder;
};

TEST_F(MonkeyScreenChecks, EmptyStageMustShowEmptyStageImage) {
    EXPECT_EQ(EmptyStageFault(state, services.Screen, Side::G, scratch), "");
    EXPECT_EQ(EmptyStageFault(state, services.Screen, Side::B, scratch), "");
    // The stripes go up to colour 14, so 15 is sure to differ. The corner is the last pixel
    // compared, which proves that the comparison covers the whole area.
    services.Screen.SetPoint(StageBottomRight(BStageTopLeft), 15);
    EXPECT_NE(EmptyStageFault(state, services.Screen, Side::B, scratch), "");
    EXPECT_EQ(EmptyStageFault(state, services.Screen, Side::G, scratch), "");
}

TEST_F(MonkeyScreenChecks, APointerLeftOnEitherPageIsFound) {
    ImageBlock pointer(212);
    services.Screen.GetImage({0, 0}, {13, 24}, pointer);
    for (const int page : {0, 1}) {
        MonkeyChecks checks(folder);
        // Chooses the page that PutImage draws on, while page 1 stays visible; a pointer left on
        // the hidden page must be found too.
        services.Screen.SetGraphicsMode(page, 1);
        // Drawn and moved while waiting, removed before the command: nothing is left.
        checks.Watch(MainLoopMoment::Head, state, services);
        // XOR with the same block at the same place twice restores the pixels.
        services.Screen.PutImage({20, 30}, pointer, RasterOp::Xor);
        services.Screen.PutImage({20, 30}, pointer, RasterOp::Xor);
        EXPECT_NO_THROW(checks.Watch(MainLoopMoment::CommandChosen, state, services));
        // Removed at a place it was never drawn: two pointers stay in the page.
        checks.Watch(MainLoopMoment::Head, state, services);
        services.Screen.PutImage({20, 30}, pointer, RasterOp::Xor);
        services.Screen.PutImage({21, 30}, pointer, RasterOp::Xor);
        EXPECT_THROW(checks.Watch(MainLoopMoment::CommandChosen, state, services), MonkeyFault)
            << "page " << page;
        // Takes both leftovers off again, so the next round starts from an undamaged screen.
        services.Screen.PutImage({20, 30}, pointer, RasterOp::Xor);
        services.Screen.PutImage({21, 30}, pointer, RasterOp::Xor);
    }
}

} // namespace
} // namespace garmentia
