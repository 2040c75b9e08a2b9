#pragma once
// The committed GARMENT.DAT read through the game's reader, and a page to draw it on.
#include <gtest/gtest.h>

#include <queue>
#include <string>

#include "closet/ClosetData.h"
#include "common/ErrorTrap.h"
#include "shell/GameState.h"
#include "support/DataFolderRig.h"

namespace garmentia {

class ClosetPictureFixture : public ::testing::Test, public DataFolderRig {
  protected:
    void SetUp() override {
        ASSERT_TRUE(ReadClosetData(state, services));
        ASSERT_EQ(state.ErrorCode, 0) << "the shipped file reads without an error";
        // Blank shelf pictures, so nothing but the closet itself is on the page.
        for (ImageBlock& icon : state.FigureIcons)
            ASSERT_EQ(services.Screen.GetImage({0, 0}, {40, 40}, icon), 0);
    }

    int At(int x, int y) const { return services.Screen.ReadPoint({x, y}); }
    std::vector<std::uint8_t> Page() const {
        const std::uint8_t* data = services.Screen.PageData(services.Screen.ActivePage());
        return {data, data + Display::Width * Display::Height};
    }
};

// The 4-connected area around seed that is not `border`, on a copy of the page, as the
// game's fill sees it; returned as a mask of the page.
inline std::vector<bool> AreaAround(const std::vector<std::uint8_t>& page, Point seed, int border) {
    std::vector<bool> area(page.size(), false);
    std::queue<Point> open;
    auto visit = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= Display::Width || y >= Display::Height) return;
        const std::size_t at = static_cast<std::size_t>(y * Display::Width + x);
        if (area[at] || page[at] == border) return;
        area[at] = true;
        open.push({x, y});
    };
    visit(seed.X, seed.Y);
    while (!open.empty()) {
        const Point point = open.front();
        open.pop();
        visit(point.X + 1, point.Y);
        visit(point.X - 1, point.Y);
        visit(point.X, point.Y + 1);
        visit(point.X, point.Y - 1);
    }
    return area;
}

} // namespace garmentia
