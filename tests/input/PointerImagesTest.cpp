/*
 * Feeds made-up picture sheets to SetUpPointerImages and checks what it leaves in the game state
 * and on the screen. The helpers build a sheet as bytes, two size words followed by rows of four
 * colour planes, and wrap it in a bit-image file header. A test stores the result under the
 * sheet's file name before it calls RunSetUp, which turns an ended game into its message. Because
 * a sheet has one column of colour 0 in a field of 15, a picture's pixels tell where it was cut.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "common/ErrorTrap.h"
#include "input/PointerImages.h"
#include "shell/GameState.h"
#include "support/FailingFileLayer.h"
#include "support/FakeBackend.h"
#include "support/ScreenPages.h"

using namespace garmentia;

namespace {

// Bytes of one row over all four planes. Each plane is padded to whole bytes: 409 pixels take 52
// bytes, so a row takes 208.
constexpr int SheetRowBytes = (SheetMinWidth + 7) / 8 * 4;

// A bit-image file holding `data`, with the length field given or taken from the data.
std::string BitImageFile(const std::string& data, int length = -1, int mark = 253) {
    // A negative length means the true size of the data; a test can pass another to make the
    // header disagree with it.
    if (length < 0) length = static_cast<int>(data.size());
    // The header has seven bytes: the mark, four zeros and the length, low byte first. A length of
    // 9988 is 0x2704 and is stored as 04 27. Building the string from a list of characters keeps
    // the zero bytes, at which a C string would end.
    return std::string{static_cast<char>(mark),       0, 0, 0, 0, static_cast<char>(length & 0xFF),
                       static_cast<char>(length >> 8)} +
           data;
}

// Both words are stored low byte first: a width of 409 is 0x199 and gives 99 01.
std::string SizeWords(int width, int height) {
    return {static_cast<char>(width & 0xFF), static_cast<char>(width >> 8),
            static_cast<char>(height & 0xFF), static_cast<char>(height >> 8)};
}

// A sheet of the smallest size whose every pixel has attribute 15 except the column x,
// which is 0 throughout (x in sheet coordinates).
std::string SheetWithClearColumn(int clearX) {
    std::string data = SizeWords(SheetMinWidth, SheetMinHeight);
    // The bytes must come in this order: row by row, and within a row one whole plane after
    // another. All four planes get equal bits, so a pixel is either 15 or 0.
    for (int y = 0; y < SheetMinHeight; ++y)
        for (int plane = 0; plane < 4; ++plane)
            for (int byte = 0; byte < SheetRowBytes / 4; ++byte) {
                unsigned bits = 0xFF;
                // The highest bit is the leftmost pixel. For column 5 the bit is 0x80 >> 5 = 0x04,
                // which leaves 0xFB in byte 0 of each plane.
                if (clearX / 8 == byte) bits &= ~(0x80u >> (clearX % 8));
                data.push_back(static_cast<char>(bits));
            }
    return data;
}

struct PointerImagesFixture : ::testing::Test {
    FakeBackend backend;
    FailingFileLayer files;
    ScreenServices services{backend, files};
    GameState state;

    // The set-up draws on the screen, so a graphics mode has to be set before any test runs it.
    PointerImagesFixture() { services.Screen.SetGraphicsMode(0, 0); }

    // The message the set-up ended the game with, or "" when it returned.
    std::string RunSetUp() {
        // Only GameEnded is caught; any other exception fails the test. The text is copied into
        // the returned string before the exception object goes away.
        try {
            SetUpPointerImages(state, services);
        } catch (const GameEnded& ended) {
            EXPECT_EQ(ended.ExitStatus, 1);
            return ended.what();
        }
        return "";
    }
    // Reads a picture by drawing it on a display of its own, so that looking at a picture does not
    // alter the screen under test.
    int ImagePixel(const ImageBlock& image, int x, int y) {
        Display probe;
        probe.SetGraphicsMode(0, 0);
        probe.PutImage({0, 0}, image, RasterOp::Pset);
        return probe.ReadPoint({x, y});
    }
};

TEST_F(PointerImagesFixture, CutsEachPictureFromItsPlaceOnTheSheet) {
    // Every sheet pixel is 15 but one column; where that column falls inside a picture, the
    // picture shows it at the same place, so each cut is proven to come from its own spot.
    files.Files["GARMCSR.GRH"] = BitImageFile(SheetWithClearColumn(5));
    ASSERT_EQ(RunSetUp(), "");
    ASSERT_EQ(state.PointerImage.Width(), PointerWidth);
    ASSERT_EQ(state.PointerImage.Height(), PointerHeight);
    // The clear sheet column 5 shows up at x 4, so this picture starts at sheet column 1. A cut
    // shifted by one pixel would move the 0.
    for (int x = 0; x < PointerWidth; ++x)
        EXPECT_EQ(ImagePixel(state.PointerImage, x, 3), x == 4 ? 0 : 15) << x;
    EXPECT_EQ(ImagePixel(state.ArtistPointerImage, 0, 0), 15);
    EXPECT_EQ(ImagePixel(state.ArtistPointerImage, PointerWidth - 1, PointerHeight - 1), 15);
    for (std::size_t icon = 0; icon < 8; ++icon) {
        EXPECT_EQ(state.FigureIcons[icon].Width(), IconSize);
        EXPECT_EQ(state.FigureIcons[icon].Height(), IconSize);
        EXPECT_EQ(ImagePixel(state.FigureIcons[icon], 0, 0), 15) << icon;
        EXPECT_EQ(ImagePixel(state.FigureIcons[icon], IconSize - 1, IconSize - 1), 15) << icon;
    }
}

TEST_F(PointerImagesFixture, PointersLeaveTheScreenTheIconsStay) {
    // Column 0 lies just left of the first pointer's cut and would not show in it, so zeros found
    // at that pointer's place come from erasing.
    files.Files["GARMCSR.GRH"] = BitImageFile(SheetWithClearColumn(0));
    ASSERT_EQ(RunSetUp(), "");
    const Display& screen = services.Screen;
    for (Point place : {GamePointerPlace, ArtistPointerPlace})
        for (int y = 0; y < PointerHeight; ++y)
            for (int x = 0; x < PointerWidth; ++x)
                ASSERT_EQ(screen.ReadPoint({place.X + x, place.Y + y}), 0) << x << "," << y;
    for (Point place : IconPlaces)
        EXPECT_EQ(screen.ReadPoint({place.X + 20, place.Y + 20}), 15);
    EXPECT_EQ(screen.ReadPoint({SheetOrigin.X, 0}), 0) << "the clear column";
    EXPECT_EQ(screen.ReadPoint({SheetOrigin.X + 1, 0}), 15) << "the rest of the sheet stays";
}

TEST_F(PointerImagesFixture, EmptyIconIsPlainColourZeroPastTheScreenEdge) {
    files.Files["GARMCSR.GRH"] = BitImageFile(SheetWithClearColumn(0));
    // Colour left of the place must not leak in; the place itself is fresh screen.
    services.Screen.FilledBox({560, 0}, {599, 60}, 9);
    ASSERT_EQ(RunSetUp(), "");
    const ImageBlock& empty = state.EmptyIconImage;
    ASSERT_EQ(empty.Width(), IconSize);
    ASSERT_EQ(empty.Height(), IconSize);
    // Starts at word 2 because the first two words hold the size, which is not 0. BytesFor counts
    // bytes, hence the doubling.
    for (std::size_t word = 2; word * 2 < ImageBlock::BytesFor(IconSize, IconSize); ++word)
        ASSERT_EQ(empty.Words[word], 0) << word;
}

TEST_F(PointerImagesFixture, PuttingAPointerTwiceRestoresTheScreen) {
    files.Files["GARMCSR.GRH"] = BitImageFile(SheetWithClearColumn(0));
    ASSERT_EQ(RunSetUp(), "");
    Display& screen = services.Screen;
    // Stripes of all sixteen colours, so that the pointer is laid over more than a plain
    // background.
    for (int x = 0; x < 40; ++x)
        screen.Line({300 + x, 100}, {300 + x, 140}, x % 16);
    const ScreenPage before = CopyFirstPage(screen);
    screen.PutImage({305, 110}, state.PointerImage, RasterOp::Xor);
    // The first put has to change something, or a put that draws nothing would pass. The stripe
    // here is colour 5, and 5 xor 15 gives 10.
    EXPECT_NE(screen.ReadPoint({305, 110}), before[110 * Display::Width + 305]);
    screen.PutImage({305, 110}, state.PointerImage, RasterOp::Xor);
    EXPECT_TRUE(SameFirstPage(before, screen));
}

TEST_F(PointerImagesFixture, BadFilesEndTheGameNamingFileAndFault) {
    const std::string good = SheetWithClearColumn(0);
    struct Case {
        const char* Name;
        std::string File; // empty: no file at all
        const char* Report;
    };
    // A good sheet has 4 + 208 * 48 = 9988 data bytes behind its 7 header bytes. Cutting the file
    // at 5 stops inside the header and at 2000 inside the data. "rows missing" has a length field
    // that matches its data, so reading succeeds and the check against the rows has to find the
    // two absent bytes.
    const Case cases[] = {
        {"missing", "", "GARMCSR.GRH: File not found"},
        {"empty", std::string(), "GARMCSR.GRH: Bad file mode"},
        {"not marked", BitImageFile(good, -1, 0xFE), "GARMCSR.GRH: Bad file mode"},
        {"header cut", BitImageFile(good).substr(0, 5), "GARMCSR.GRH: Input past end"},
        {"data cut", BitImageFile(good).substr(0, 2000), "GARMCSR.GRH: Input past end"},
        {"larger than the sheet", BitImageFile(std::string(11202, '\x01')),
         "GARMCSR.GRH: Out of memory"},
        {"no size words", BitImageFile("\x01"), "GARMCSR.GRH: image data too short"},
        {"narrow", BitImageFile(SizeWords(408, 48) + good.substr(4)),
         "GARMCSR.GRH: sheet 408 x 48 is smaller than 409 x 48"},
        {"low", BitImageFile(SizeWords(409, 47) + good.substr(4)),
         "GARMCSR.GRH: sheet 409 x 47 is smaller than 409 x 48"},
        {"rows missing", BitImageFile(good.substr(0, good.size() - 2)),
         "GARMCSR.GRH: image data shorter than its 409 x 48 rows"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        files.Files.clear();
        // The name decides whether the file exists, not the empty string: "empty" is a file of
        // zero bytes and gets a different report from "missing".
        if (std::string(c.Name) != "missing") files.Files["GARMCSR.GRH"] = c.File;
        const std::string report = RunSetUp();
        // Searching backwards from position 0 tests for a prefix, so the report may go on after
        // the expected text.
        EXPECT_EQ(report.rfind(c.Report, 0), 0u) << report;
        EXPECT_EQ(report.find('\n'), std::string::npos);
    }
}

} // namespace
