// The committed pointer image file is what its sources compile to, its pointers stay
// visible over every colour, and its shelf pictures close the shelf's edge when put back.
#include <cstdlib>
#include <filesystem>

#include "data/WardrobeFixture.h"
#include "drawing/StageFigures.h"
#include "input/PointerImages.h"
#include "support/Paths.h"
#include "support/WholeFile.h"

using namespace garmentia;
namespace fs = std::filesystem;

namespace {

struct PointerDataFixture : WardrobeFixture {
    void SetUp() override {
        WardrobeFixture::SetUp();
        SetUpPointerImages(state, services);
    }
    // An image's pixels, read back from a scratch screen.
    static std::vector<int> Pixels(const ImageBlock& image) {
        Display scratch;
        scratch.SetGraphicsMode(0, 0);
        scratch.PutImage({0, 0}, image, RasterOp::Pset);
        std::vector<int> pixels;
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x)
                pixels.push_back(scratch.ReadPoint({x, y}));
        return pixels;
    }
};

TEST(PointerData, CommittedFileIsWhatTheSourcesCompileTo) {
    const fs::path compiler = BinaryDir() / "pointers";
    ASSERT_TRUE(fs::exists(compiler)) << "build the pointers tool first";
    const fs::path output =
        fs::temp_directory_path() / ("pointers-test-" + std::to_string(::getpid()));
    fs::remove_all(output);
    const std::string command =
        compiler.string() + " " + DataDir().string() + " " + output.string();
    ASSERT_EQ(std::system((command + " >/dev/null").c_str()), 0);
    const std::string compiled = ReadWholeFile(output / PointerImageFile);
    fs::remove_all(output);
    const std::string committed = ReadWholeFile(DataDir() / PointerImageFile);
    EXPECT_TRUE(compiled == committed) << "GARMCSR.GRH differs from its sources: run make data";
    ASSERT_GE(committed.size(), 7u);
    EXPECT_EQ(static_cast<unsigned char>(committed[0]), 253);
    EXPECT_LE(committed.size() - 7, ImageSheetCapacityBytes);
}

// XOR with an edge of attribute 15 turns every background b into 15 - b, which is another
// attribute; the palette must give it another colour too, or the edge vanishes there.
TEST_F(PointerDataFixture, PointerEdgesShowOnEveryBackground) {
    const std::array<int, 16>& palette = services.Screen.Palette();
    for (const ImageBlock* pointer : {&state.PointerImage, &state.ArtistPointerImage}) {
        const std::vector<int> pixels = Pixels(*pointer);
        const int width = pointer->Width(), height = pointer->Height();
        auto at = [&](int x, int y) {
            return x < 0 || y < 0 || x >= width || y >= height
                       ? 0
                       : pixels[static_cast<std::size_t>(y * width + x)];
        };
        EXPECT_EQ(at(0, 0), 15) << "the hot spot is an edge pixel";
        int edge = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                if (at(x, y) == 0) continue;
                const bool border = at(x - 1, y) == 0 || at(x + 1, y) == 0 || at(x, y - 1) == 0 ||
                                    at(x, y + 1) == 0;
                if (border) {
                    EXPECT_EQ(at(x, y), 15) << "an unedged pixel at " << x << "," << y;
                }
                edge += at(x, y) == 15;
            }
        EXPECT_GT(edge, 30);
        for (int background = 0; background < 16; ++background) {
            services.Screen.FilledBox({0, 0}, {100, 100}, background);
            services.Screen.PutImage({10, 10}, *pointer, RasterOp::Xor);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    if (at(x, y) != 15) continue;
                    const int shown = services.Screen.ReadPoint({10 + x, 10 + y});
                    ASSERT_NE(shown, background) << x << "," << y;
                    ASSERT_NE(palette[static_cast<std::size_t>(shown)],
                              palette[static_cast<std::size_t>(background)])
                        << "background " << background << " at " << x << "," << y;
                }
        }
    }
}

// Taking a figure puts the plain empty place over its picture, edge row and all; putting
// it away brings back only what the picture itself carries, put on with XOR.
TEST_F(PointerDataFixture, APicturePutBackOntoItsEmptiedPlaceClosesTheShelfEdge) {
    Display& screen = services.Screen;
    for (std::size_t place = 0; place < state.FigureIcons.size(); ++place) {
        const Point corner{ShelfPictureX[place], ShelfPictureY};
        screen.PutImage(corner, state.EmptyIconImage, RasterOp::Pset);
        screen.PutImage(corner, state.FigureIcons[place], RasterOp::Xor);
        for (int x = corner.X; x < corner.X + IconSize; ++x)
            ASSERT_EQ(screen.ReadPoint({x, ShelfEdgeLitY}), ShelfEdgeLitAttribute)
                << "place " << place << " at x " << x;
    }
}

} // namespace
