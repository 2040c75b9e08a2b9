// The drawing viewer run as a player would run it, on files in a folder of its own.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/Paths.h"
#include "support/WholeFile.h"

namespace garmentia {
namespace {

namespace fs = std::filesystem;

// A complete drawing, closed by its <END>; the tests rely on it drawing with status 0, so a
// failure comes from what else they set up.
const std::string Figure = "Figure\r\n4,2,639,349,\"Spare\",\"Spare\"\r\n10,10,-32,1,20,10,-32,0,"
                           "-30,-30,<END>\r\n";

// Gives each test an emptied folder named after it and runs the built viewer there through the
// shell, so relative paths in the arguments and in the messages start at that folder.
class Dwgview : public ::testing::Test {
  protected:
    fs::path folder;
    std::string errors;

    void SetUp() override {
        folder = BinaryDir() / "dwgview-test" /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(folder);
        fs::create_directories(folder / "drawings");
    }
    void Write(const fs::path& name, const std::string& text) {
        std::ofstream(folder / name, std::ios::binary) << text;
    }
    // The target's folder must exist and the target must not, or copy_file throws.
    void CopyTiles(const fs::path& to) { fs::copy_file(DataDir() / "GARMENT.PAL", folder / to); }
    // The exit status of dwgview run in the folder; what it wrote to stderr in `errors`.
    int Run(const std::string& arguments) {
        // The arguments stay unquoted so that the shell splits them into words. The cd comes
        // first, which puts errors.txt in the test's folder.
        const std::string command = "cd '" + folder.string() + "' && '" +
                                    (BinaryDir() / "dwgview").string() + "' " + arguments +
                                    " >/dev/null 2>errors.txt";
        const int status = std::system(command.c_str());
        errors = ReadWholeFile(folder / "errors.txt");
        // A shell that did not exit normally gives -1, a status no test expects.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_F(Dwgview, TakesPaletteAndTilesFromGarmentPalBesideTheDrawingThenFromData) {
    Write("drawings/FIG.DWG", Figure);
    EXPECT_EQ(Run("drawings/FIG.DWG out.png"), 0);
    EXPECT_NE(errors.find("built-in palette 1, no tiles"), std::string::npos) << errors;

    fs::create_directories(folder / "data");
    CopyTiles("data/GARMENT.PAL");
    EXPECT_EQ(Run("drawings/FIG.DWG out.png"), 0);
    EXPECT_NE(errors.find("from data/GARMENT.PAL"), std::string::npos) << errors;

    // The copy under data/ is still there, so this run shows that the one beside the drawing wins.
    CopyTiles("drawings/GARMENT.PAL");
    EXPECT_EQ(Run("drawings/FIG.DWG out.png"), 0);
    EXPECT_NE(errors.find("from drawings/GARMENT.PAL"), std::string::npos) << errors;
    EXPECT_TRUE(fs::is_regular_file(folder / "out.png"));
}

TEST_F(Dwgview, ReadErrorsStillDrawButExitNonZero) {
    // The text stops in the middle of a record and has no <END>; what was read before the cut must
    // still give a picture.
    Write("CUT.DWG", "Figure\r\n4,2,639,349,\"Spare\",\"Spare\"\r\n10,10,-32,1,20,");
    EXPECT_EQ(Run("CUT.DWG cut.png"), 1);
    EXPECT_TRUE(fs::is_regular_file(folder / "cut.png"));
    EXPECT_EQ(Run("MISSING.DWG missing.png"), 1);
    Write("ITEMS.DWG", "Items\r\n1,2,639,349,\"Spare\",\"A\"\r\n5,5,-30,-30,stray,<END>\r\n");
    EXPECT_EQ(Run("--item 0 ITEMS.DWG item.png"), 1);
    Write("GARMENT.PAL", "1,2,3\r\n");
    Write("FIG.DWG", Figure);
    EXPECT_EQ(Run("--palette GARMENT.PAL FIG.DWG fig.png"), 1);
}

TEST_F(Dwgview, FigureXOutsideSixteenBitsIsAUsageError) {
    Write("FIG.DWG", Figure);
    // Cut down to 16 bits these would become -1, 0, -32768 and 32767, all in range, so a check
    // made after narrowing would miss them. Status 2 sets a usage error apart from the 1 of a read
    // error.
    for (const char* figureX : {"2147483647", "-2147483648", "32768", "-32769"})
        EXPECT_EQ(Run(std::string("--figure-x ") + figureX + " FIG.DWG out.png"), 2) << figureX;
    // The two ends of the range are themselves accepted.
    EXPECT_EQ(Run("--figure-x 32767 FIG.DWG out.png"), 0);
    EXPECT_EQ(Run("--figure-x -32768 FIG.DWG out.png"), 0);
}

} // namespace
} // namespace garmentia
