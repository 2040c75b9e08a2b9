#pragma once
// A room to dress figures in, for the closet, clothing and figure tests: the game's data
// files copied into memory, a graphics screen with a stand-in closet (outlines around every
// compartment so fills stay inside, eight shelf pictures, a patterned stage) and a virtual
// clock. Sound is off unless a test turns it on.
//
//   OpenCompartment(2);                     // as "O" with the pointer on the jackets' doors
//   Command("G", 37, 80);                   // "G" with the pointer on the third hanger
//   EXPECT_EQ(StageRegion(true), bare);     // pixels of the G stage area
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "closet/ClosedFront.h"
#include "closet/ClosetCommands.h"
#include "closet/ClosetGeometry.h"
#include "drawing/StageFigures.h"
#include "drawing/files/TileStrings.h"
#include "input/PointerImages.h"
#include "support/DataFolderFiles.h"
#include "support/TestRig.h"

namespace garmentia {

class DressingRig : public ::testing::Test, public TestRig {
  protected:
    static constexpr int EmptyIconAttribute = 6;

    void SetUp() override {
        LoadDataFolder();
        ShowGraphicsScreen();
        std::string folder, name(TileFileName);
        LoadTileStrings(state, services, folder, name);
        state.SoundLevel = 0.0f;
        state.MessageText.clear();
        MakeShelfImages();
        DrawStandInCloset();
        Display& screen = services.Screen;
        screen.GetImage(GStageTopLeft, StageBottomRight(GStageTopLeft), state.EmptyStageImage);
        screen.CopyPage(0, 1);
    }

    // Every file of the data folder, by name.
    void LoadDataFolder() { CopyDataFolder(files); }

    // Icon i is a frame of attribute i + 1 round a cross; the empty place is plain
    // EmptyIconAttribute. They are made on page 1 and cut from there.
    void MakeShelfImages() {
        Display& screen = services.Screen;
        screen.SetGraphicsMode(1, 0);
        for (std::size_t i = 0; i < state.FigureIcons.size(); ++i) {
            screen.FilledBox({0, 0}, {IconSize - 1, IconSize - 1}, 0);
            const int attribute = static_cast<int>(i) + 1;
            screen.Box({0, 0}, {IconSize - 1, IconSize - 1}, attribute);
            screen.Line({0, 0}, {IconSize - 1, IconSize - 1}, attribute);
            screen.Line({IconSize - 1, 0}, {0, IconSize - 1}, attribute);
            screen.GetImage({0, 0}, {IconSize - 1, IconSize - 1}, state.FigureIcons[i]);
        }
        screen.FilledBox({0, 0}, {IconSize - 1, IconSize - 1}, EmptyIconAttribute);
        screen.GetImage({0, 0}, {IconSize - 1, IconSize - 1}, state.EmptyIconImage);
        screen.FilledBox({0, 0}, {IconSize - 1, IconSize - 1}, 0);
        screen.SetGraphicsMode(0, 0);
    }

    // What the real closet gives the commands to work in: closed fronts inside outlines of
    // attribute 5, the shelf pictures, and a stage that is not plain black.
    void DrawStandInCloset() {
        Display& screen = services.Screen;
        for (int y = 60; y < 320; y += 4)
            screen.Line({110, y}, {530, y}, 3);
        for (int k = 1; k <= KindCount; ++k)
            DrawCompartmentOutline(k);
        for (int k = 1; k <= KindCount; ++k)
            DrawClosedFrontFor(k);
        for (std::size_t i = 0; i < state.FigureIcons.size(); ++i)
            screen.PutImage(ShelfCorner(static_cast<int>(i)), state.FigureIcons[i], RasterOp::Xor);
    }

    void DrawCompartmentOutline(int compartment) {
        const PixelRect& cleared = ClosedFronts[static_cast<std::size_t>(compartment)].Cleared;
        services.Screen.Box({cleared.TopLeft.X - 1, cleared.TopLeft.Y - 1},
                            {cleared.BottomRight.X + 1, cleared.BottomRight.Y + 1},
                            ClosetLineAttribute);
    }
    void DrawClosedFrontFor(int compartment) { DrawClosedFront(state, services, compartment); }

    static Point ShelfCorner(int place) {
        return {ShelfPictureX[static_cast<std::size_t>(place)], ShelfPictureY};
    }

    // One closet command as the main loop hands it on.
    void Command(const std::string& letter, int x, int y, int keyCode = 0, int keyLetter = 0) {
        state.CommandLetter = letter;
        state.PointerX = x;
        state.PointerY = y;
        state.KeyCode = keyCode == 0 && !letter.empty() ? letter[0] : keyCode;
        state.KeyLetter = keyLetter == 0 && !letter.empty() ? letter[0] : keyLetter;
        RunClosetDispatch(state, services);
    }
    void LeftClick(int x, int y) { Command("Y", x, y, 13, 89); }
    void RightClickAs(const std::string& letter, int x, int y) { Command(letter, x, y, 32, 78); }

    // Points at the middle of a compartment's front with "O" and expects it to open.
    void OpenCompartment(int compartment) {
        const PixelRect& area =
            CompartmentLayouts[static_cast<std::size_t>(compartment)].PointerArea;
        Command("O", (area.TopLeft.X + area.BottomRight.X) / 2,
                (area.TopLeft.Y + area.BottomRight.Y) / 2);
        ASSERT_EQ(state.OpenCompartment, compartment);
    }
    // "G" on a shelf picture of a side: G figures 1-4, B figures 1-4.
    void TakeDown(bool gSide, int figure) {
        const int place = ShelfPlace(gSide, figure);
        Command("G", ShelfCorner(place).X + 20, 20);
        ASSERT_EQ(gSide ? state.GFigure : state.BFigure, figure);
    }

    std::vector<std::uint8_t> Region(Point topLeft, Point bottomRight, int page = -1) const {
        const Display& screen = services.Screen;
        if (page < 0) page = screen.ActivePage();
        std::vector<std::uint8_t> pixels;
        for (int y = topLeft.Y; y <= bottomRight.Y; ++y)
            for (int x = topLeft.X; x <= bottomRight.X; ++x)
                pixels.push_back(screen.PageData(page)[y * Display::Width + x]);
        return pixels;
    }
    std::vector<std::uint8_t> StageRegion(bool gSide, int page = -1) const {
        const Point topLeft = gSide ? GStageTopLeft : BStageTopLeft;
        return Region(topLeft, StageBottomRight(topLeft), page);
    }
    int At(int x, int y) const { return services.Screen.ReadPoint({x, y}); }
};

} // namespace garmentia
