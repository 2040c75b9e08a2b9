// The committed data files are exactly what the wardrobe sources compile to, and they
// hold what the game expects of them.
#include <cstdlib>
#include <filesystem>

#include "data/WardrobeFixture.h"
#include "drawing/files/DrawingRecordReader.h"
#include "drawing/files/ItemDrawingWriter.h"
#include "shell/GameState.h"
#include "support/Paths.h"
#include "support/WholeFile.h"

using namespace garmentia;
namespace fs = std::filesystem;

// Runs the built wardrobe tool into a scratch directory and compares each file it writes, byte for
// byte, with the one of the same name in the data directory. A committed file that the tool no
// longer writes is not looked at.
TEST(WardrobeData, CommittedFilesAreWhatTheSourcesCompileTo) {
    const fs::path compiler = BinaryDir() / "wardrobe";
    ASSERT_TRUE(fs::exists(compiler)) << "build the wardrobe tool first";
    // The process id in the name keeps test runs that overlap from writing into one another's
    // directory.
    const fs::path output =
        fs::temp_directory_path() / ("wardrobe-test-" + std::to_string(::getpid()));
    // A directory left under the same name would add its files to the comparison and to the count
    // below.
    fs::remove_all(output);
    ASSERT_EQ(std::system((compiler.string() + " " + output.string()).c_str()), 0);
    int compared = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(output)) {
        const fs::path committed = DataDir() / entry.path().filename();
        ASSERT_TRUE(fs::exists(committed)) << committed << " is missing: run make data";
        // Comparing inside EXPECT_TRUE keeps a mismatch to the short message; EXPECT_EQ would
        // print the contents of both files.
        EXPECT_TRUE(ReadWholeFile(entry.path()) == ReadWholeFile(committed))
            << committed << " differs from its sources: run make data";
        ++compared;
    }
    fs::remove_all(output);
    // The loop passes over a file the tool failed to write, so the total of 23 is what catches it.
    // Adding a figure or a kind means changing this sum.
    EXPECT_EQ(compared, 1 + 8 + 14) << "the palette, eight figures and fourteen kinds";
}

// The body loads nothing itself: it checks the state that the fixture's setup left behind. The
// tile index 9 belongs to the last of the ten tiles, 0 to 9.
TEST_F(WardrobeFixture, TileFileLoadsThePaletteAndTenTilesWithoutComplaint) {
    EXPECT_EQ(state.MessageText, "");
    EXPECT_EQ(state.CurrentTile, 9);
    for (int tile = 0; tile < 10; ++tile)
        EXPECT_FALSE(state.TileStrings[static_cast<std::size_t>(tile)].empty());
    EXPECT_EQ(services.Screen.Palette()[0], 0) << "the dark interior stays black";
    EXPECT_EQ(services.Screen.Palette()[15], 63) << "white text";
}

TEST_F(WardrobeFixture, EveryItemFileHoldsTenNamedRecordsOfTwoTo1999Pairs) {
    for (const KindFile& kind : KindFiles) {
        const std::vector<stage::StoredDrawing> records = Read(std::string(kind.Code) + ".DWG");
        ASSERT_EQ(records.size(), 10u) << kind.Code;
        for (const stage::StoredDrawing& record : records) {
            EXPECT_GT(record.PairCount, 1) << kind.Code << " " << record.Name;
            EXPECT_LE(record.PairCount, MaxRecordPairs) << kind.Code << " " << record.Name;
            EXPECT_NE(record.Name, UnnamedRecord) << kind.Code;
        }
    }
}

// The count of one is asserted before front() is called, since front() on an empty list is
// undefined.
TEST_F(WardrobeFixture, EveryFigureIsOneRecordEndingTheFigure) {
    std::vector<std::string> figures = GFigureFiles;
    figures.insert(figures.end(), BFigureFiles.begin(), BFigureFiles.end());
    for (const std::string& file : figures) {
        const std::vector<stage::StoredDrawing> records = Read(file);
        ASSERT_EQ(records.size(), 1u) << file;
        const stage::StoredDrawing& figure = records.front();
        EXPECT_GT(figure.PairCount, 1) << file;
        EXPECT_LE(figure.PairCount, MaxRecordPairs) << file;
        // Entry 0 of a slot holds the pair count and the pairs start at entry 1, so the last pair
        // sits at PairCount itself, not one before it: with 5 pairs it is Slot[5].
        const auto last = figure.Slot[static_cast<std::size_t>(figure.PairCount)];
        EXPECT_EQ(last[0], -27) << file << " ends with EndOfFigure";
    }
}

// The files are written exactly as the game rewrites an item drawing file after an
// import, so a rewrite changes no byte of a record it did not replace.
TEST_F(WardrobeFixture, ItemFilesAreWhatTheGameItselfWouldWrite) {
    for (const KindFile& kind : KindFiles) {
        const std::string fileName = std::string(kind.Code) + ".DWG";
        const std::vector<stage::StoredDrawing> records = Read(fileName);
        ASSERT_EQ(records.size(), 10u) << fileName;
        // A new state for each kind keeps the slots and names of the kind before out of the text
        // formatted below.
        GameState written;
        for (std::size_t slot = 0; slot < records.size(); ++slot) {
            written.DrawingStore[slot] = records[slot].Slot;
            written.SlotNames[slot] = records[slot].Name;
        }
        // Reading a file and formatting its ten records again must give back the same bytes, so
        // the reader may lose nothing that the writer puts out, the title included.
        EXPECT_TRUE(FormatItemDrawingFile(written, TitleText) ==
                    ReadWholeFile(DataDir() / fileName))
            << fileName;
    }
}
