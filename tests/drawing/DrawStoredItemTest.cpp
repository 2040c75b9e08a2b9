/*
 * Checks that DrawStoredItem sounds a tone and then replays the drawing stored for the active
 * item, shifted right by FigureX. The tests fill slots by hand, call it, and read back the audio
 * log, the screen and the message text.
 */
#include "drawing/DrawStoredItem.h"

#include <gtest/gtest.h>

#include "support/DrawingRig.h"

namespace garmentia {
namespace {

class DrawStoredItemTest : public DrawingRig {
  protected:
    // Lays a drawing out as the store keeps it: pairs from entry 1, a closing pair of -30 after
    // the last, and the count in entry 0. Four pairs fill entries 1 to 4, the closing pair goes to
    // 5 and is not counted.
    void Store(int slot, std::initializer_list<std::pair<int, int>> pairs) {
        DrawingSlot& stored = state.DrawingStore[static_cast<std::size_t>(slot)];
        int entry = 0;
        for (const auto& [x, y] : pairs)
            stored[static_cast<std::size_t>(++entry)] = {static_cast<std::int16_t>(x),
                                                         static_cast<std::int16_t>(y)};
        stored[static_cast<std::size_t>(entry + 1)] = {-30, -30};
        stored[0] = {static_cast<std::int16_t>(entry), 0};
    }
    // The rising tone of PitchTone ends at 50 x pitch + 37 Hz.
    bool PlayedPitch(int pitch) const {
        for (const ToneRecord& tone : services.Audio.Log())
            if (tone.FrequencyHz == 50.0 * pitch + 37.0) return true;
        return false;
    }
};

// Slots 3 and 4 draw on different rows, 100 and 200, so a replay of the wrong slot shows.
TEST_F(DrawStoredItemTest, ReplaysSlotActiveItemAtFigureXAfterItsPitch) {
    Store(3, {{-52, 0}, {0, 100}, {-32, 1}, {10, 100}});
    Store(4, {{-50, 0}, {0, 200}, {-32, 1}, {10, 200}});
    state.SoundLevel = SoundOnLevel;
    state.ActiveItem = 3;
    state.ActiveKind = 9;
    state.FigureX = 210;
    DrawStoredItem(state, services, state.ActiveKind, state.ActiveItem);
    // Item, kind and a base of 10 make the pitch: 22 here, so the tone looked for is 50 x 22 + 37
    // = 1137 Hz.
    EXPECT_TRUE(PlayedPitch(3 + 9 + 10));
    // Code -52 picks colour 4, and x 0 to 10 lands at 210 to 220.
    EXPECT_EQ(At(210, 100), 4);
    EXPECT_EQ(At(220, 100), 4);
    EXPECT_EQ(At(209, 100), 0);
    EXPECT_EQ(At(215, 200), 0) << "only the active slot is drawn";
    EXPECT_TRUE(state.MessageText.empty());
}

// Item and kind are left at their starting values, which must be zero for slot 0 and pitch 10 to
// come out.
TEST_F(DrawStoredItemTest, TheTitleDrawingIsSlotZeroAtPitchTen) {
    Store(0, {{-49, 0}, {5, 5}, {-32, 1}, {5, 9}});
    state.SoundLevel = SoundOnLevel;
    state.FigureX = 158;
    DrawStoredItem(state, services, state.ActiveKind, state.ActiveItem);
    EXPECT_TRUE(PlayedPitch(10));
    EXPECT_EQ(At(163, 7), 1);
}

// Slot 6 was never filled. The tone, 6 + 2 + 10 = 18, still sounds, but only the message follows.
TEST_F(DrawStoredItemTest, AnEmptySlotAsksToChooseAgainAndDrawsNothing) {
    state.SoundLevel = SoundOnLevel;
    state.ActiveItem = 6;
    state.ActiveKind = 2;
    DrawStoredItem(state, services, state.ActiveKind, state.ActiveItem);
    EXPECT_EQ(state.MessageText, PleaseChooseAgainMessage);
    EXPECT_TRUE(PlayedPitch(18)) << "the tone comes first";
    EXPECT_EQ(CountSet(), 0);
}

} // namespace
} // namespace garmentia
