// The closet as DrawCloset draws it from the shipped GARMENT.DAT: every fill stays in the
// area it belongs to, the shelf places stay clear for the figure pictures, the artist
// mode's repaint restores the right column exactly, and closing a door redraws the front
// the closet was drawn with.
#include <set>

#include "closet/ClosedFront.h"
#include "closet/ClosetGeometry.h"
#include "closet/DrawCloset.h"
#include "drawing/StageFigures.h"
#include "support/ClosetPictureFixture.h"

using namespace garmentia;

namespace {

struct SeedArea {
    Point Seed;
    PixelRect Inside; // the area filled from the seed lies within this rectangle
    const char* What;
};

std::vector<SeedArea> SeedAreas() {
    std::vector<SeedArea> areas{
        {{4, 4}, {{0, 0}, {639, 6}}, "ceiling trim"},
        {{8, 8}, {{0, 8}, {114, 314}}, "left side piece"},
        {{628, 8}, {{524, 8}, {639, 314}}, "right side piece"},
        {{126, 156}, {{116, 53}, {138, 314}}, "left side wall"},
        {{512, 156}, {{501, 53}, {522, 314}}, "right side wall"},
        {{1, 330}, {{0, 253}, Display::LastPoint}, "floor"},
        {{320, 150}, {{142, 53}, {498, 249}}, "back wall"},
    };
    // Each front seed lies in one door panel or drawer front of the closet's own outline.
    for (int compartment = 1; compartment <= CompartmentCount; ++compartment) {
        const auto& layout = CompartmentLayouts[static_cast<std::size_t>(compartment)];
        const auto& front = ClosedFronts[static_cast<std::size_t>(compartment)];
        const bool door = layout.Front == FrontType::DoubleDoor;
        for (int x : ClosetFrontSeedX)
            for (int y : ClosetFrontSeedY) {
                const PixelRect& area = layout.PointerArea;
                if (x < area.TopLeft.X || x > area.BottomRight.X || y < area.TopLeft.Y ||
                    y > area.BottomRight.Y)
                    continue;
                // A door panel is exactly the closed front's; a drawer's outline leaves two
                // pixel columns left of its cleared rectangle and one right of it, which the
                // closet fills and closing leaves as they were.
                PixelRect inside = front.Cleared;
                if (door)
                    inside = x < front.RightPanel.TopLeft.X ? front.LeftPanel : front.RightPanel;
                if (!door) {
                    inside.TopLeft.X -= 2;
                    inside.BottomRight.X += 1;
                }
                areas.push_back({{x, y}, inside, "closed front"});
            }
    }
    return areas;
}

class DrawClosetTest : public ClosetPictureFixture {};

TEST_F(DrawClosetTest, EveryFillStaysInsideTheAreaItBelongsTo) {
    // The page as the fills meet it: the rows and the two floor lines, nothing filled yet.
    services.Screen.Clear();
    services.Screen.SetColour(ClosetLineAttribute, 0);
    for (int row = 1; row <= ClosetRowCount; ++row) {
        services.Screen.Locate(row, 1);
        services.Screen.Print(state.ClosetRows[static_cast<std::size_t>(row)], false);
    }
    services.Screen.Line({139, 252}, {117, 315}, ClosetLineAttribute);
    services.Screen.Line({500, 252}, {522, 315}, ClosetLineAttribute);
    const std::vector<std::uint8_t> unfilled = Page();
    const std::vector<SeedArea> areas = SeedAreas();
    ASSERT_EQ(areas.size(), 7u + 24u) << "seven areas and every closed front seed";
    for (const SeedArea& area : areas) {
        SCOPED_TRACE(::testing::Message()
                     << area.What << " from (" << area.Seed.X << "," << area.Seed.Y << ")");
        const std::vector<bool> filled = AreaAround(unfilled, area.Seed, ClosetLineAttribute);
        int count = 0;
        for (int y = 0; y < Display::Height; ++y)
            for (int x = 0; x < Display::Width; ++x) {
                if (!filled[static_cast<std::size_t>(y * Display::Width + x)]) continue;
                ++count;
                ASSERT_TRUE(x >= area.Inside.TopLeft.X && x <= area.Inside.BottomRight.X &&
                            y >= area.Inside.TopLeft.Y && y <= area.Inside.BottomRight.Y)
                    << "leaks to (" << x << "," << y << ")";
            }
        EXPECT_GT(count, 100) << "the seed lies in an area, not on a line";
    }
}

TEST_F(DrawClosetTest, PaintsFramePiecesFrontsWallAndFloorAndLeavesNoError) {
    state.ErrorCode = 77;
    DrawCloset(state, services);
    EXPECT_EQ(state.ErrorCode, 0);
    EXPECT_EQ(At(300, 3), ClosetFrameAttribute);
    EXPECT_EQ(At(4, 200), ClosetFrontAttribute) << "side piece";
    EXPECT_EQ(At(126, 156), ClosetFrontAttribute) << "side wall";
    for (int y : ClosetFrontSeedY)
        for (int x : ClosetFrontSeedX)
            EXPECT_EQ(At(x, y), ClosetFrontAttribute) << x << "," << y;
    std::set<int> wall, floor;
    for (int y = 0; y < 16; ++y)
        for (int x = 200; x < 216; ++x) {
            wall.insert(At(x, 150 + y));
            floor.insert(At(x, 300 + y));
        }
    EXPECT_GE(wall.size(), 2u) << "the wall is patterned";
    EXPECT_GE(floor.size(), 2u) << "the floor is patterned";
    EXPECT_EQ(At(300, 50), ClosetLineAttribute) << "shelf edge";
    EXPECT_EQ(At(300, 53), 8) << "shelf shadow";
}

TEST_F(DrawClosetTest, ShelfPlacesStayClearForTheFigurePictures) {
    DrawCloset(state, services);
    for (int left : ShelfPictureX)
        for (int y = ShelfPictureY; y < ShelfPictureY + 40; ++y)
            for (int x = left; x < left + 41; ++x)
                ASSERT_EQ(At(x, y), 0) << "place at " << left << ": (" << x << "," << y << ")";
}

TEST_F(DrawClosetTest, ArtistRepaintOfTheRightColumnGivesTheSamePicture) {
    DrawCloset(state, services);
    const std::vector<std::uint8_t> closet = Page();
    // The paint panel covers the column; the finish prints the rows' columns 67-79 back
    // and fills from its thirteen seeds.
    services.Screen.FilledBox({530, 11}, {626, 310}, 9);
    services.Screen.FilledBox({540, 30}, {600, 200}, 14);
    services.Screen.SetColour(ClosetLineAttribute, -1);
    for (int row = 2; row <= 39; ++row) {
        services.Screen.Locate(row, 67);
        services.Screen.Print(state.ClosetRows[static_cast<std::size_t>(row)].substr(66, 13),
                              false);
    }
    services.Screen.Fill({580, 46}, ClosetFrontAttribute, ClosetLineAttribute);
    for (int y : ClosetFrontSeedY)
        for (int x : {ClosetFrontSeedX[2], ClosetFrontSeedX[3]})
            services.Screen.Fill({x, y}, ClosetFrontAttribute, ClosetLineAttribute);
    const std::vector<std::uint8_t> repainted = Page();
    for (std::size_t at = 0; at < closet.size(); ++at)
        ASSERT_EQ(repainted[at], closet[at])
            << "(" << at % Display::Width << "," << at / Display::Width << ")";
}

// The rows are data, authored apart from the code that closes a front: each must print a
// handle or knob on the very cell where closing prints it again.
TEST_F(DrawClosetTest, TheRowsCarryEveryHandleAndKnobWhereClosingPutsIt) {
    for (int compartment = 1; compartment <= CompartmentCount; ++compartment) {
        const TextCell cell = ClosedFronts[static_cast<std::size_t>(compartment)].HandleCell;
        const bool door = CompartmentLayouts[static_cast<std::size_t>(compartment)].Front ==
                          FrontType::DoubleDoor;
        const std::string_view row = state.ClosetRows[static_cast<std::size_t>(cell.Row)];
        const std::size_t column = static_cast<std::size_t>(cell.Column - 1);
        const std::string_view printed = door ? DoorHandle : DrawerKnob;
        EXPECT_EQ(row.substr(column, printed.size()), printed)
            << "compartment " << compartment << " at row " << cell.Row;
    }
}

// Closing repaints exactly what the closet shows: no handle or knob moves.
TEST_F(DrawClosetTest, ClosingRedrawsTheFrontTheClosetWasDrawnWith) {
    DrawCloset(state, services);
    const std::vector<std::uint8_t> closet = Page();
    for (int compartment = 1; compartment <= CompartmentCount; ++compartment) {
        SCOPED_TRACE(compartment);
        DrawClosedFront(state, services, compartment);
        const std::vector<std::uint8_t> closed = Page();
        for (std::size_t at = 0; at < closet.size(); ++at) {
            if (closed[at] == closet[at]) continue;
            const int x = static_cast<int>(at % Display::Width);
            const int y = static_cast<int>(at / Display::Width);
            ADD_FAILURE() << "(" << x << "," << y << ")";
            break;
        }
        services.Screen.Clear();
        DrawCloset(state, services);
    }
}

} // namespace
