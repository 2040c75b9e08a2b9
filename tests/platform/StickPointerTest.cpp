// The stick as a pointer: resting in the dead zone moves nothing; a push moves slowly at
// first and faster the longer it is held; a release starts slow again; and every button of
// the controller table names a mouse button or a key the key table knows.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "platform/ControllerTable.h"
#include "platform/KeyNames.h"
#include "platform/StickPointer.h"
#include "support/Paths.h"
#include "support/WholeFile.h"

namespace garmentia {
namespace {

// The pixels moved along x by a push held from `from` to `to` seconds, in 10 ms pumps.
int PixelsMoved(StickPointer& stick, double push, double from, double to) {
    int moved = 0;
    for (double now = from; now <= to + 1e-9; now += 0.01)
        moved += stick.Move(push, 0.0, now).X;
    return moved;
}

TEST(StickPointerTest, SpeedGrowsWhileHeldAndStartsAgainAfterARelease) {
    StickPointer stick;
    EXPECT_EQ(PixelsMoved(stick, 0.2, 0.0, 1.0), 0) << "inside the dead zone";
    // Full push: 60 px/s at first, 600 px/s once held 1.5 s.
    const int firstTenth = PixelsMoved(stick, 1.0, 1.0, 1.1);
    EXPECT_GE(firstTenth, 5);
    EXPECT_LE(firstTenth, 9);
    PixelsMoved(stick, 1.0, 1.11, 2.6);
    const int tenthAtTop = PixelsMoved(stick, 1.0, 2.61, 2.70);
    EXPECT_GE(tenthAtTop, 55);
    EXPECT_LE(tenthAtTop, 61);
    stick.Move(0.0, 0.0, 2.8);
    const int afterRelease = PixelsMoved(stick, -1.0, 2.9, 3.0);
    EXPECT_LE(afterRelease, -4) << "left, and slow again";
    EXPECT_GE(afterRelease, -9);
}

TEST(StickPointerTest, HalfAPushGoesHalfAsFarAndAGapMovesNoFurtherThanATenth) {
    StickPointer full, half;
    const int fullWay = PixelsMoved(full, 1.0, 0.0, 1.0);
    const int halfWay = PixelsMoved(half, 0.625, 0.0, 1.0); // half way past the dead zone
    EXPECT_NEAR(halfWay * 2, fullWay, 2);
    StickPointer gap;
    gap.Move(1.0, 0.0, 0.0);
    EXPECT_LE(gap.Move(1.0, 0.0, 10.0).X, 60) << "a window out of sight for 10 s";
}

TEST(StickPointerTest, EveryControllerButtonIsAMouseButtonOrAKnownKey) {
    for (const PadAction& action : PadActions) {
        if (action.MouseBit != 0) {
            EXPECT_TRUE(action.MouseBit == 1 || action.MouseBit == 2) << action.Label;
            continue;
        }
        EXPECT_TRUE(KeyFromName(action.KeyName).has_value()) << action.Label;
        EXPECT_EQ(&PadActionOf(action.Button), &action) << action.Label;
    }
    const std::string help = ControllerHelp("  ");
    for (const char* label : {"A ", "B ", "Start", "d-pad", "left stick"})
        EXPECT_NE(help.find(label), std::string::npos) << label;
}

// The manual page and the README carry the table as the code has it.
TEST(StickPointerTest, TheManualAndTheReadmeListEveryButtonAsTheTableDoes) {
    const std::string manual = ReadWholeFile(SourceDir() / "dist" / "garmentia.6.in");
    const std::string readme = ReadWholeFile(SourceDir() / "README.md");
    for (const PadAction& action : PadActions) {
        if (action.Help.empty()) continue;
        const std::string label =
            action.Button == PadButton::DpadUp ? "d-pad" : std::string(action.Label);
        std::string help(action.Help);
        EXPECT_NE(readme.find("| " + label + " | " + help + " |"), std::string::npos) << label;
        help[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(help[0])));
        EXPECT_NE(manual.find(".B " + label + "\n" + help + ".\n"), std::string::npos) << label;
    }
}

} // namespace
} // namespace garmentia
