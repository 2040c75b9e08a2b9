/*
 * Checks how open and close commands and mouse clicks act on the closet's compartments when none,
 * the same one or another is open. The tests send commands at points on the fronts and then look
 * at the open compartment, the message text, the tones logged and the pixels. Only one compartment
 * can be open at a time, so each test closes one before it opens the next.
 */
#include "closet/DoorStep.h"

#include <gtest/gtest.h>

#include <string>

#include "support/DressingRig.h"
#include "support/ScreenText.h"

namespace garmentia {
namespace {

class DoorStep : public DressingRig {
  protected:
    // Middles of the fronts the table uses.
    static constexpr int JacketsX = 60, JacketsY = 75;
    static constexpr int BlousesX = 60, BlousesY = 130;
    static constexpr int GShoesX = 85, GShoesY = 290;
    static constexpr int BShoesX = 600, BShoesY = 290;

    // Counts every tone logged since the last ClearLog, whatever played it.
    std::size_t RattleTones() const { return services.Audio.Log().size(); }
};

// A Letter of Y stands for a left click; other letters are sent as commands.
struct DoorCase {
    const char* Name;
    int OpenBefore;
    std::string Letter;
    int X, Y;
    int OpenAfter;
    std::string Message;
};

TEST_F(DoorStep, StateTable) {
    const DoorCase cases[] = {
        {"open a closed one", 0, "O", JacketsX, JacketsY, 2, ""},
        {"open the open one", 2, "O", JacketsX, JacketsY, 2, DoorAlreadyOpenMessage},
        {"open another", 2, "O", BlousesX, BlousesY, 2, CloseOtherDoorFirstMessage},
        {"close the open one", 2, "C", JacketsX, JacketsY, 0, ""},
        {"close another", 2, "C", BlousesX, BlousesY, 2, DoorAlreadyClosedMessage},
        {"close with none open", 0, "C", JacketsX, JacketsY, 0, DoorAlreadyClosedMessage},
        {"close the other shoes", 7, "C", BShoesX, BShoesY, 7, DoorAlreadyClosedMessage},
        {"left click on a closed one", 0, "Y", JacketsX, JacketsY, 2, ""},
        {"left click on the open one", 2, "Y", JacketsX, JacketsY, 0, ""},
        {"left click on another", 7, "Y", BShoesX, BShoesY, 7, CloseOtherDoorFirstMessage},
        {"no door command", 2, "Q", BlousesX, BlousesY, 2, ""},
    };
    state.SoundLevel = SoundOnLevel;
    for (const DoorCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Closes what the last case left open. This and the opening below know only compartments 2
        // and 7, so a new case must start and end with one of these or with none.
        if (state.OpenCompartment != 0) {
            Command("C", state.OpenCompartment == 2 ? JacketsX : GShoesX,
                    state.OpenCompartment == 2 ? JacketsY : GShoesY);
        }
        if (c.OpenBefore != 0)
            Command("O", c.OpenBefore == 2 ? JacketsX : GShoesX,
                    c.OpenBefore == 2 ? JacketsY : GShoesY);
        ASSERT_EQ(state.OpenCompartment, c.OpenBefore);
        // Setting up a case rattles the doors as well, so message and log are cleared only once
        // the starting state is reached.
        state.MessageText.clear();
        services.Audio.ClearLog();
        const auto screenBefore = Region({0, 0}, Display::LastPoint);
        if (c.Letter == "Y")
            LeftClick(c.X, c.Y);
        else
            Command(c.Letter, c.X, c.Y);
        EXPECT_EQ(state.OpenCompartment, c.OpenAfter);
        EXPECT_EQ(state.MessageText, c.Message);
        const bool moved = c.OpenAfter != c.OpenBefore;
        EXPECT_EQ(RattleTones(), moved ? 14u : 0u) << "one rattle is played twice, 7 tones each";
        // A refused command must leave every pixel alone: its message is set in MessageText but
        // not yet drawn.
        if (!moved) {
            EXPECT_EQ(Region({0, 0}, Display::LastPoint), screenBefore);
        }
    }
}

TEST_F(DoorStep, OpeningPrintsTheLabelAndClosingRedrawsTheFront) {
    // The region takes in the place of the label, text row 8 being pixel rows 56 to 63, so the
    // comparison after closing also shows that the label is gone. The border at column 13 lies
    // just outside it.
    const auto closed = Region({14, 52}, {106, 98});
    Command("O", JacketsX, JacketsY);
    EXPECT_EQ(state.OpenCompartmentName, "JACKETS");
    EXPECT_EQ(ReadTextRow(services.Screen, 8, 5, 11), "JACKETS");
    EXPECT_EQ(ReadTextCell(services.Screen, {8, 5}).Foreground, 7);
    EXPECT_EQ(At(13, 60), 5); // the border drawn round the opened interior
    Command("C", JacketsX, JacketsY);
    EXPECT_EQ(state.OpenCompartmentName, "");
    EXPECT_EQ(Region({14, 52}, {106, 98}), closed);
}

TEST_F(DoorStep, DrawersOpenWithoutBorderAndShareTheirLabelsRow) {
    Command("O", GShoesX, GShoesY);
    EXPECT_EQ(ReadTextRow(services.Screen, 36, 9, 13), "SHOES");
    // Without this close the next open would be refused and no new label printed.
    Command("C", GShoesX, GShoesY);
    Command("O", 600, 130); // shirts: label one column further left
    EXPECT_EQ(ReadTextRow(services.Screen, 15, 70, 75), "SHIRTS");
    Command("C", 600, 130);
    Command("O", 600, 180);
    EXPECT_EQ(ReadTextRow(services.Screen, 22, 69, 76), "SWEATERS");
}

// A left click at this same point opens compartment 2, as the state table shows; the right click
// must leave door and message alone.
TEST_F(DoorStep, ARightClickOnAClosedCompartmentOnlyGets) {
    RightClickAs("G", JacketsX, JacketsY);
    EXPECT_EQ(state.OpenCompartment, 0);
    EXPECT_TRUE(state.MessageText.empty());
}

} // namespace
} // namespace garmentia
