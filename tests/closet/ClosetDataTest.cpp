// Reading the closet data file: a well-formed file fills everything, and every kind of bad
// file ends in one of the two messages or in recorded errors, never in a crash, a hang or
// memory beyond the file's size.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "closet/ClosetData.h"
#include "common/ErrorTrap.h"
#include "shell/GameState.h"
#include "support/FailingFileLayer.h"
#include "support/FakeBackend.h"

using namespace garmentia;

namespace {

// Joins consecutive numbers with commas and closes the line, so Numbers(3, 5) gives 5,6,7 and a
// line end.
std::string Numbers(int count, int first) {
    std::string text;
    for (int index = 0; index < count; ++index)
        text += (index == 0 ? "" : ",") + std::to_string(first + index);
    return text + "\r\n";
}

// A small well-formed file: rows "Row 1" ... "Row 40", patterns counting up from 1, 11,
// 51, 71 and 91, palette 0-15, and a title drawing of the given pairs.
std::string ClosetFile(const std::string& pairs = "10,20,30,40,-30,-30\r\n",
                       const std::string& tail = "<END>\r\n<*>\r\n") {
    // The sections stand in the order the reader takes them, each number list behind a label line.
    // Callers replace just the pairs and the tail, so a test can spoil the ending while everything
    // before it stays well formed. The default drawing has two points and then the closing pair
    // -30,-30.
    std::string text;
    for (int row = 1; row <= 40; ++row)
        text += "\" Row " + std::to_string(row) + " \"\r\n";
    text += "rows end\r\nfloor\r\n" + Numbers(24, 1) + "wall\r\n" + Numbers(32, 11) + "fill 1\r\n" +
            Numbers(16, 51) + "fill 2\r\n" + Numbers(16, 71) + "fill 3\r\n" + Numbers(32, 91) +
            "palette\r\n" + Numbers(16, 0) + "Title drawing\r\n" +
            "2,2,600,300,\"Spare\",\"Title\"\r\n";
    return text + pairs + tail;
}

class ClosetDataTest : public ::testing::Test {
  protected:
    FakeBackend backend;
    FailingFileLayer files;
    // Built from the backend and the file layer, so it must stay declared after both: members are
    // initialised in declaration order.
    ScreenServices services{backend, files};
    GameState state;

    // Reads as the start-up does; returns the message the game ends with, or "" when the
    // file was read.
    std::string Read(const std::string& contents) {
        // Replaces any earlier contents, which lets one test read many files in turn.
        files.Files[std::string(ClosetDataFileName)] = contents;
        return ReadWithoutFile();
    }
    std::string ReadWithoutFile() {
        // Cleared first so that a code found afterwards comes from this read and not from an
        // earlier one.
        state.ErrorCode = 0;
        return ReadClosetData(state, services) ? "" : state.MessageText;
    }
    DrawingPair Entry(int index) const {
        return state.DrawingStore[0][static_cast<std::size_t>(index)];
    }
};

TEST_F(ClosetDataTest, WellFormedFileFillsRowsPatternsPaletteAndTitleDrawing) {
    ASSERT_EQ(Read(ClosetFile()), "");
    EXPECT_EQ(state.ErrorCode, 0);
    EXPECT_EQ(state.ClosetRows[1], " Row 1 ") << "quoted blanks are kept";
    EXPECT_EQ(state.ClosetRows[40], " Row 40 ");
    EXPECT_EQ(state.FloorPattern.size(), 24u);
    EXPECT_EQ(state.WallPattern.size(), 32u);
    EXPECT_EQ(state.FillPattern1.size(), 16u);
    EXPECT_EQ(state.FillPattern2.size(), 16u);
    EXPECT_EQ(state.FillPattern3.size(), 32u);
    EXPECT_EQ(state.FloorPattern[0], '\x01');
    // The last of 32 values counted up from 91, that is 91 + 31.
    EXPECT_EQ(static_cast<unsigned char>(state.FillPattern3[31]), 122);
    for (int entry = 0; entry < 16; ++entry)
        EXPECT_EQ(state.PaletteMap[static_cast<std::size_t>(entry)], entry);
    EXPECT_EQ(state.ExtentX, 600);
    EXPECT_EQ(state.ExtentY, 300);
    // Entry 0 holds the point count in its first half; the points themselves begin at entry 1.
    EXPECT_EQ(Entry(0), (DrawingPair{2, 0}));
    EXPECT_EQ(Entry(1), (DrawingPair{10, 20}));
    EXPECT_EQ(Entry(2), (DrawingPair{30, 40}));
    EXPECT_EQ(Entry(3), (DrawingPair{-30, -30})) << "the closing pair is stored too";
    EXPECT_EQ(Entry(4), (DrawingPair{0, 0}));
}

TEST_F(ClosetDataTest, MissingFileEndsWithNotFoundMessage) {
    EXPECT_EQ(ReadWithoutFile(), ClosetDataMissingMessage);
    EXPECT_NE(state.ErrorCode, 0);
}

TEST_F(ClosetDataTest, UnreadableFileEndsWithNotFoundMessage) {
    files.Files[std::string(ClosetDataFileName)] = ClosetFile();
    // Here the file exists and its contents are good, but reading it fails; the player gets the
    // same message as for a missing file.
    files.FailReadsOf(ClosetDataFileName);
    EXPECT_EQ(ReadWithoutFile(), ClosetDataMissingMessage);
}

// One way for the file to end. ErrorRecorded is compared for accepted files; a refused file must
// leave ClosetDataInvalidError in any case.
struct EndingCase {
    const char* Name;
    std::string Contents;
    bool Accepted;
    bool ErrorRecorded;
};

TEST_F(ClosetDataTest, EndMarkerAloneDecidesAndReadErrorsStayRecorded) {
    // Acceptance and a recorded error are separate results. With the marker straight behind the
    // closing pair the file is accepted although an error stays recorded, while a file with a
    // wrong marker is refused even though its sections are in order.
    const std::vector<EndingCase> cases{
        {"items after the marker are never read",
         ClosetFile("1,2,-30,-30\r\n", "<END>\r\n<*>\r\ngarbage,\"x\r\n"), true, false},
        {"marker straight behind the closing pair", ClosetFile("1,2,-30,-30\r\n", "<*>\r\n"), true,
         true},
        {"wrong marker", ClosetFile("1,2,-30,-30\r\n", "<END>\r\n<**>\r\n"), false, false},
        {"no closing pair: the pair loop runs to the end", ClosetFile("1,2,3,4\r\n"), false, true},
        {"empty file", "", false, true},
    };
    for (const EndingCase& ending : cases) {
        SCOPED_TRACE(ending.Name);
        // A fresh state for each case, so that data or errors from the case before cannot decide
        // this one.
        state = GameState{};
        const std::string message = Read(ending.Contents);
        EXPECT_EQ(message, ending.Accepted ? "" : ClosetDataInvalidMessage);
        if (ending.Accepted) {
            EXPECT_EQ(state.ErrorCode != 0, ending.ErrorRecorded);
        } else {
            EXPECT_EQ(state.ErrorCode, ClosetDataInvalidError);
        }
    }
}

TEST_F(ClosetDataTest, BadNumbersAreAbsorbedAsRecordedErrors) {
    // Starts from a good file and changes four values in place, so that whatever differs
    // afterwards comes from those values alone.
    std::string contents = ClosetFile();
    // Floor values 3, 4, 5 become a word, 256 and -1; palette entry 0 becomes 99.
    contents.replace(contents.find("3,4,5,"), 6, "tile,256,-1,");
    // The label and its line end are part of the search text, because a bare 0, would match
    // earlier numbers such as the end of 10 in the floor list.
    contents.replace(contents.find("palette\r\n0,"), 11, "palette\r\n99,");
    ASSERT_EQ(Read(contents), "");
    EXPECT_NE(state.ErrorCode, 0) << "the start-up stops the game after the graphics set-up";
    // The word's failed read leaves the 2 before it, which is added; 256 and -1 add no byte.
    EXPECT_EQ(state.FloorPattern.substr(0, 4), std::string("\x01\x02\x02\x06", 4));
    // Of the 24 floor values the word still adds one byte, a repeated 2, while 256 and -1 add
    // none: 24 - 2 = 22.
    EXPECT_EQ(state.FloorPattern.size(), 22u);
    EXPECT_EQ(state.WallPattern.size(), 32u) << "the sections behind keep their places";
    EXPECT_EQ(state.PaletteMap[0], 99) << "palette values are not range-checked";
}

TEST_F(ClosetDataTest, PairsPastTheSlotAreReadAndDropped) {
    // Far more pairs than the slot holds (about 10 MB), then a proper ending.
    std::string pairs;
    // The loop stops once the text has reached 10,000,000 characters, so the reserve leaves room
    // for the last pair and the closing one without moving the text.
    pairs.reserve(10'500'000);
    for (int index = 0; pairs.size() < 10'000'000; ++index)
        pairs += std::to_string(index % 600) + "," + std::to_string(index % 300) + "\r\n";
    ASSERT_EQ(Read(ClosetFile(pairs + "-30,-30\r\n")), "");
    EXPECT_EQ(Entry(1), (DrawingPair{0, 0}));
    // Pair number n, counted from 0, lands in entry n + 1, so entry 2000 holds pair 1999, which is
    // 199 and 199.
    EXPECT_EQ(Entry(2000), (DrawingPair{1999 % 600, 1999 % 300})) << "the 2000th pair";
    EXPECT_EQ(Entry(0), (DrawingPair{2, 0})) << "the point count is kept as read";
}

TEST_F(ClosetDataTest, FileCutAtAnyByteEndsWithTheInvalidMessage) {
    const std::string whole = ClosetFile();
    // Points just behind the last character of the marker; the line end after it is not counted.
    const std::size_t markerEnd = whole.rfind("<*>") + 3;
    // Runs from the empty file up to a marker lacking its last character, and each of these
    // lengths must be refused.
    for (std::size_t length = 0; length < markerEnd; ++length) {
        state = GameState{};
        ASSERT_EQ(Read(whole.substr(0, length)), ClosetDataInvalidMessage) << "cut at " << length;
    }
    state = GameState{};
    // The complete marker is enough, even with no line end behind it.
    EXPECT_EQ(Read(whole.substr(0, markerEnd)), "");
}

TEST_F(ClosetDataTest, BinaryGarbageEndsWithTheInvalidMessage) {
    // The fixed seed gives the same 50 files on each run, so a failing run number can be repeated.
    // Lengths go from 0 to 19999 bytes.
    std::mt19937 random(11);
    for (int run = 0; run < 50; ++run) {
        std::string garbage(static_cast<std::size_t>(random() % 20000), '\0');
        for (char& byte : garbage)
            byte = static_cast<char>(random() % 256);
        state = GameState{};
        ASSERT_EQ(Read(garbage), ClosetDataInvalidMessage) << "run " << run;
    }
}

} // namespace
