// The committed GARMENT.DAT is what tools/closet compiles, agrees with GARMENT.PAL, and
// holds patterns and a title drawing fit for their places.
#include <cstdlib>
#include <filesystem>
#include <set>
#include <unistd.h>

#include "drawing/DrawStoredItem.h"
#include "drawing/files/TileStrings.h"
#include "support/ClosetPictureFixture.h"
#include "support/Paths.h"
#include "support/WholeFile.h"

using namespace garmentia;
namespace fs = std::filesystem;

namespace {

// The attributes a tile pattern paints: four plane bytes per pixel row.
std::set<int> PatternAttributes(const std::string& pattern) {
    std::set<int> attributes;
    // Only whole groups of four bytes are read, so an empty pattern gives an empty set.
    for (std::size_t row = 0; row + 3 < pattern.size(); row += 4)
        for (int pixel = 0; pixel < 8; ++pixel) {
            // Each plane adds one bit, and the highest bit of a byte is the leftmost pixel. The
            // group 80 00 80 00 (hex) gives attribute 1 + 4 = 5 for pixel 0 and 0 for the other
            // seven.
            int attribute = 0;
            for (int plane = 0; plane < 4; ++plane)
                if (static_cast<unsigned char>(pattern[row + static_cast<std::size_t>(plane)]) &
                    (0x80 >> pixel))
                    attribute |= 1 << plane;
            attributes.insert(attribute);
        }
    return attributes;
}

class ClosetDataFileTest : public ClosetPictureFixture {};

TEST(ClosetDataFile, CommittedFileIsWhatTheSourcesCompileTo) {
    const fs::path compiler = BinaryDir() / "closet";
    ASSERT_TRUE(fs::exists(compiler)) << "build the closet tool first";
    // The process id in the name keeps test runs at the same time from writing to one file.
    const fs::path output =
        fs::temp_directory_path() / ("closet-test-" + std::to_string(::getpid()) + ".DAT");
    ASSERT_EQ(std::system((compiler.string() + " " + output.string()).c_str()), 0);
    // Comparing inside EXPECT_TRUE keeps a mismatch from dumping both binary files into the log,
    // and the test still goes on to remove its output.
    EXPECT_TRUE(ReadWholeFile(output) == ReadWholeFile(DataDir() / ClosetDataFileName))
        << "data/GARMENT.DAT differs from its sources: run make data";
    fs::remove(output);
}

TEST_F(ClosetDataFileTest, PaletteAgreesWithTheTileStringsFile) {
    // A copy, because the tile strings are loaded into the same state and the comparison needs
    // both palettes.
    const std::array<int, 17> closetPalette = state.PaletteMap;
    std::string folder, fileName(TileFileName);
    LoadTileStrings(state, services, folder, fileName);
    ASSERT_EQ(state.MessageText, "");
    for (std::size_t entry = 0; entry < 16; ++entry)
        EXPECT_EQ(closetPalette[entry], state.PaletteMap[entry]) << "entry " << entry;
}

TEST_F(ClosetDataFileTest, PatternsHaveTheirSizesAndNeverPaintTheStopColours) {
    const std::vector<std::pair<const std::string*, std::size_t>> patterns{
        {&state.FloorPattern, 24}, {&state.WallPattern, 32},  {&state.FillPattern1, 16},
        {&state.FillPattern2, 16}, {&state.FillPattern3, 32},
    };
    for (const auto& [pattern, size] : patterns) {
        // At four bytes a pixel row, 16, 24 and 32 bytes make patterns 4, 6 and 8 rows high.
        EXPECT_EQ(pattern->size(), size);
        const std::set<int> attributes = PatternAttributes(*pattern);
        EXPECT_GE(attributes.size(), 2u) << "a pattern, not a plain colour";
        // A pattern pixel in the colour a fill stops at would act as a border for any later fill
        // across it.
        EXPECT_EQ(attributes.count(5), 0u) << "fills stop at the closet's lines";
        EXPECT_EQ(attributes.count(14), 0u) << "the garments' fill mask";
    }
}

TEST_F(ClosetDataFileTest, TitleDrawingStaysClearOfTheIconsAndTheCreditsText) {
    const DrawingSlot& slot = state.DrawingStore[0];
    // The first pair holds the count, the drawing's pairs follow from index 1, and the end mark
    // sits at count + 1. The limits are asserted first because the count is then used as an index.
    const int count = slot[0][0];
    ASSERT_GT(count, 100);
    ASSERT_LE(count, 1999);
    EXPECT_EQ(slot[static_cast<std::size_t>(count) + 1], (DrawingPair{-30, -30}));
    state.FigureX = 0;
    state.ActiveItem = 0;
    state.ActiveKind = 0;
    DrawStoredItem(state, services, state.ActiveKind, state.ActiveItem);
    EXPECT_EQ(state.MessageText, "");
    // The extremes start reversed, so the first drawn pixel sets both. A blank page would pass the
    // two edge checks below, which is why the pixel count is checked as well.
    int drawn = 0, left = Display::Width, right = 0;
    for (int y = 0; y < Display::Height; ++y)
        for (int x = 0; x < Display::Width; ++x) {
            if (At(x, y) == 0) continue;
            ++drawn;
            left = std::min(left, x);
            right = std::max(right, x);
            // Pixel rows 48 to 287 are text rows 7 to 36.
            ASSERT_TRUE(y >= 48 && y < 8 * 36) << "(" << x << "," << y << ")";
        }
    EXPECT_GT(drawn, 5000) << "large letters and a dressed figure";
    // The outermost pixel columns must stay blank, so a drawing that runs up to either edge fails.
    EXPECT_GT(left, 0);
    EXPECT_LT(right, Display::Width - 1);
}

} // namespace
