// Every figure, and every garment on every figure of its side, drawn through the game's
// engine on a page whose stage is surrounded by a sentinel colour: nothing may be painted
// outside the stage, no fill may leak, and no mask outline may be left behind.
#include <map>

#include "clothing/ItemColours.h"
#include "clothing/KindSides.h"
#include "data/WardrobeFixture.h"

using namespace garmentia;

namespace {

constexpr int Sentinel = 5; // the closet's lines: never drawn by a figure or a garment
constexpr int Wall = 9;
constexpr int Mask = 14;

class WardrobeRender : public WardrobeFixture {
  protected:
    // What went wrong in the current picture, or "" when it is clean.
    std::string Fault(const stage::StageSide& side) const {
        const Display& screen = services.Screen;
        for (int y = 0; y < Display::Height; ++y)
            for (int x = 0; x < Display::Width; ++x) {
                const bool onStage = x >= side.TopLeft.X && x <= side.BottomRight.X &&
                                     y >= side.TopLeft.Y && y <= side.BottomRight.Y;
                const int attribute = screen.ReadPoint({x, y});
                if (!onStage && attribute != Sentinel)
                    return "painted outside the stage at " + std::to_string(x) + "," +
                           std::to_string(y);
                if (attribute == Mask)
                    return "mask left at " + std::to_string(x) + "," + std::to_string(y);
            }
        // A leaking fill floods the stage; the figures never reach its corners.
        for (Point corner :
             {side.TopLeft, side.BottomRight, Point{side.TopLeft.X, side.BottomRight.Y},
              Point{side.BottomRight.X, side.TopLeft.Y}})
            if (screen.ReadPoint(corner) != Wall) return "a fill flooded the stage";
        return "";
    }

    void DrawFigure(const stage::StageSide& side, const stage::StoredDrawing& figure) {
        stage::PrepareStage(services, side, Sentinel, Wall);
        stage::DrawOnSide(state, services, side, figure.Slot);
    }

    std::vector<int> StagePixels(const stage::StageSide& side) const {
        std::vector<int> pixels;
        for (int y = side.TopLeft.Y; y <= side.BottomRight.Y; ++y)
            for (int x = side.TopLeft.X; x <= side.BottomRight.X; ++x)
                pixels.push_back(services.Screen.ReadPoint({x, y}));
        return pixels;
    }

    // The garment on every figure of its side, one at a time: it stays clean, and every
    // pixel it paints on the bare stage it paints the same over the figure, so nothing of
    // the figure shows through it.
    void ExpectFitsEveryFigure(const stage::StageSide& side,
                               const std::vector<std::string>& figureFiles,
                               const stage::StoredDrawing& garment) {
        stage::PrepareStage(services, side, Sentinel, Wall);
        stage::DrawOnSide(state, services, side, garment.Slot);
        const std::vector<int> alone = StagePixels(side);
        for (const std::string& file : figureFiles) {
            DrawFigure(side, Read(file).front());
            stage::DrawOnSide(state, services, side, garment.Slot);
            EXPECT_EQ(Fault(side), "") << garment.Name << " on " << file;
            const std::vector<int> worn = StagePixels(side);
            std::size_t showing = 0;
            for (std::size_t pixel = 0; pixel < alone.size(); ++pixel)
                showing += alone[pixel] != Wall && worn[pixel] != alone[pixel] ? 1 : 0;
            EXPECT_EQ(showing, 0u) << "pixels of " << file << " show through " << garment.Name;
        }
    }

    // The colour covering most of the garment drawn alone on the bare stage.
    int MainColour(const stage::StageSide& side, const stage::StoredDrawing& garment) {
        stage::PrepareStage(services, side, Sentinel, Wall);
        stage::DrawOnSide(state, services, side, garment.Slot);
        std::map<int, int> counts;
        for (int y = side.TopLeft.Y; y <= side.BottomRight.Y; ++y)
            for (int x = side.TopLeft.X; x <= side.BottomRight.X; ++x)
                ++counts[services.Screen.ReadPoint({x, y})];
        counts.erase(Wall);
        counts.erase(0);
        int best = -1;
        for (const auto& [attribute, count] : counts)
            if (best < 0 || count > counts[best]) best = attribute;
        return best;
    }
};

} // namespace

TEST_F(WardrobeRender, FiguresStayOnTheirStageWithoutLeaks) {
    for (const std::string& file : GFigureFiles) {
        DrawFigure(stage::GSide, Read(file).front());
        EXPECT_EQ(Fault(stage::GSide), "") << file;
    }
    for (const std::string& file : BFigureFiles) {
        DrawFigure(stage::BSide, Read(file).front());
        EXPECT_EQ(Fault(stage::BSide), "") << file;
    }
}

TEST_F(WardrobeRender, EveryGarmentFitsEveryFigureOfItsSide) {
    for (const KindFile& kind : KindFiles) {
        const std::vector<stage::StoredDrawing> garments = Read(std::string(kind.Code) + ".DWG");
        for (std::size_t item = 0; item < garments.size(); ++item) {
            // Hats 0-4 belong to the G figure's half of the compartment, 5-9 to the B figure's.
            const bool gSide =
                kind.Side == 'G' || (kind.Side == 'H' && static_cast<int>(item) <= LastGHatItem);
            ExpectFitsEveryFigure(gSide ? stage::GSide : stage::BSide,
                                  gSide ? GFigureFiles : BFigureFiles, garments[item]);
        }
    }
}

TEST_F(WardrobeRender, EachGarmentIsMainlyItsItemColour) {
    for (const KindFile& kind : KindFiles) {
        const std::vector<stage::StoredDrawing> garments = Read(std::string(kind.Code) + ".DWG");
        for (std::size_t item = 0; item < garments.size(); ++item) {
            const bool gSide =
                kind.Side == 'G' || (kind.Side == 'H' && static_cast<int>(item) <= LastGHatItem);
            EXPECT_EQ(MainColour(gSide ? stage::GSide : stage::BSide, garments[item]),
                      ItemColours[item])
                << kind.Code << " " << garments[item].Name;
        }
    }
}
