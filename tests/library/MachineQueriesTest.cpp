/*
 * Checks the small queries about the machine: DOS version, shift flags, keyboard repeat rate,
 * display adapter and the splitting of a word into bits. The fake services supply the hardware's
 * answers, so the tests set those first and then compare what comes back through the reference
 * arguments.
 */
#include "library/MachineQueries.h"

#include "library/LibraryFixture.h"

namespace garmentia {
namespace {

using MachineQueriesTest = LibraryTest;

TEST_F(MachineQueriesTest, DosVersionAndShiftFlagsComeFromTheirRegisters) {
    int major = 0, second = 0;
    GetDosVersion(services, major, second);
    EXPECT_EQ(major, services.DosVersion() & 0x7F);
    EXPECT_EQ(second, services.DosVersion() / 2048);

    services.Keys.ShiftFlags = 0x44; // ctrl and caps lock
    int flags = 0;
    GetShiftFlags(services, flags);
    EXPECT_EQ(flags, 0x44);
}

TEST_F(MachineQueriesTest, TypematicRateIsSentAfterEmptyingTheKeyboard) {
    Type("abc");
    int rate = 12;
    const double start = Now();
    SetTypematicRate(state, services, rate);
    EXPECT_EQ(rate, 12);
    EXPECT_TRUE(services.Keys.Empty());
    // The call takes 1.1 seconds, but on the virtual clock, so the test does not really wait.
    EXPECT_NEAR(Now() - start, 1.1, 0.01);
}

TEST_F(MachineQueriesTest, ARefusedRateApologisesAndFallsBackTo44) {
    int rate = 200; // not a rate byte
    SetTypematicRate(state, services, rate);
    // The caller's variable is overwritten with the fallback.
    EXPECT_EQ(rate, 44);
    // The text has 48 characters, so centring leaves (80 - 48) / 2 = 16 columns before it. Column
    // 16 is a blank that already has the message's background.
    EXPECT_EQ(Row(24).substr(16, 48), "< Sorry!  Unable to use non-standard keyboard! >");
    EXPECT_EQ(ReadTextCell(services.Screen, {24, 16}).Background, 4); // scheme 5
    EXPECT_FALSE(services.Audio.Log().empty());
}

TEST_F(MachineQueriesTest, DetectAdapterNamesTheDisplayAndEndsOnTextPageZero) {
    struct Case {
        bool TextMode, PaletteSupported;
        std::string Name;
    };
    // The screen mode found on entry counts first: outside text mode the answer is MONO even with
    // palette support. In text mode the palette separates EGA from CGA.
    for (const Case& c :
         {Case{true, true, "EGA"}, Case{true, false, "CGA"}, Case{false, true, "MONO"}}) {
        if (c.TextMode)
            services.Screen.SetTextMode(80, 0, 0);
        else
            services.Screen.SetGraphicsMode(0, 0);
        backend.PaletteSupported = c.PaletteSupported;
        std::string name;
        DetectAdapter(state, services, name);
        EXPECT_EQ(name, c.Name);
        EXPECT_EQ(services.Screen.Mode(), ScreenMode::Text);
        EXPECT_EQ(services.Screen.VisiblePage(), 0);
        EXPECT_EQ(services.Screen.TextColumns(), 80);
    }
}

TEST(WordToBitsTest, SplitsTheWordBitByBitLeavingEntryZero) {
    struct Case {
        std::int16_t Value;
        std::uint32_t SetFlags; // bit k-1 set: flag k expected 1
    };
    // Flag k stands for bit k - 1, so -32768 sets flag 16 alone and 0x1234 sets flags 3, 5, 6, 10
    // and 13.
    for (const Case& c : {Case{-1, 0xFFFF}, Case{1, 0x0001}, Case{0, 0}, Case{-32768, 0x8000},
                          Case{0x1234, 0x1234}}) {
        std::array<int, 17> flags{};
        // The 7 is neither 0 nor 1, so it shows both that entry 0 is untouched and that clear bits
        // are really written as 0.
        flags.fill(7);
        WordToBits(c.Value, flags);
        EXPECT_EQ(flags[0], 7);
        for (std::size_t k = 1; k <= 16; ++k)
            EXPECT_EQ(flags[k], static_cast<int>((c.SetFlags >> (k - 1)) & 1U))
                << c.Value << " flag " << k;
    }
}

} // namespace
} // namespace garmentia
