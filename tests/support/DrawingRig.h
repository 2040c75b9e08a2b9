#pragma once
// A graphics screen, files in memory and a virtual clock for the drawing tests.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "drawing/DrawingEngine.h"
#include "support/TestRig.h"

namespace garmentia {

class DrawingRig : public ::testing::Test, public TestRig {
  protected:
    void SetUp() override {
        ShowGraphicsScreen();
        ResetDrawingState(state);
    }

    // Replays pairs as a stored drawing would be (extra pairs follow their command).
    void Replay(std::initializer_list<std::pair<int, int>> pairs) {
        DrawingSlot slot{};
        int entry = 0;
        for (const auto& [x, y] : pairs) {
            ++entry;
            slot[static_cast<std::size_t>(entry)] = {static_cast<std::int16_t>(x),
                                                     static_cast<std::int16_t>(y)};
        }
        slot[0] = {static_cast<std::int16_t>(entry), 0};
        ReplayStoredDrawing(state, services, slot);
    }

    int At(int x, int y) const { return services.Screen.ReadPoint({x, y}); }

    int CountSet() const {
        int count = 0;
        for (int y = 0; y < Display::Height; ++y)
            for (int x = 0; x < Display::Width; ++x)
                count += At(x, y) != 0 ? 1 : 0;
        return count;
    }
};

} // namespace garmentia
