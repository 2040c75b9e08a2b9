/*
 * Checks that written drawing records and their reader agree. Pairs and Line build a record,
 * AppendDrawingRecord turns it into text, and ReadText passes text through an in-memory file into
 * a ReadBack. The first test looks at the written text alone, the others at what the reading gives
 * back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/files/DrawingRecordReader.h"
#include "drawing/files/ItemDrawingWriter.h"
#include "platform/Errors.h"
#include "shell/GameState.h"
#include "support/FailingFileLayer.h"

namespace garmentia {
namespace {

std::vector<DrawingPair> Pairs(int count) {
    std::vector<DrawingPair> pairs;
    for (int pair = 1; pair <= count; ++pair)
        pairs.push_back({static_cast<std::int16_t>(pair), static_cast<std::int16_t>(-pair)});
    return pairs;
}

// The count is given apart from the pairs, so a caller must pass the same number here and to
// Pairs.
RecordLine Line(int pairCount, const std::string& name) {
    return {pairCount, "2", 639, 349, "", name};
}

struct ReadBack {
    std::vector<StoredDrawing> Drawings;
    int StrayItems = 0;
    int Error = NoError;
    GameState State;
};

void ReadText(const std::string& text, ReadBack& read) {
    FailingFileLayer layer;
    layer.Files["A.DWG"] = text;
    SequentialFiles files(layer);
    read.Error = ReadDrawingFile(read.State, files, 1, "A.DWG", read.Drawings, read.StrayItems);
}

TEST(DrawingFile, TheTerminatorFollowsTheLastPairOrStartsALineAfterTheTenth) {
    std::string text;
    AppendDrawingRecord(text, Line(3, "Three"), Pairs(3));
    EXPECT_EQ(text, "3,2,639,349,\"Spare\",\"Three\"\r\n1,-1,2,-2,3,-3,-30,-30,<END>\r\n");
    text.clear();
    AppendDrawingRecord(text, Line(10, "Ten"), Pairs(10));
    // The last 23 characters are 8 for the tenth pair with its line end and 15 for the terminator
    // line.
    EXPECT_EQ(text.substr(text.size() - 23), "10,-10\r\n-30,-30,<END>\r\n");
}

// What the writer writes, the reader reads back: names, counts and pairs.
TEST(DrawingFile, WrittenRecordsReadBackWhole) {
    std::string text = "Header, with a comma\r\n";
    AppendDrawingRecord(text, Line(12, "Twelve"), Pairs(12));
    AppendDrawingRecord(text, Line(1, "One"), Pairs(1));
    ReadBack read;
    ReadText(text, read);
    const std::vector<StoredDrawing>& drawings = read.Drawings;
    EXPECT_EQ(read.Error, NoError);
    EXPECT_EQ(read.StrayItems, 0);
    ASSERT_EQ(drawings.size(), 2u);
    EXPECT_EQ(drawings[0].Name, "Twelve");
    EXPECT_EQ(drawings[0].PairCount, 12);
    // Pairs start at Slot[1], so pair 12 sits at index 12 and the terminator follows it at 13.
    EXPECT_EQ(drawings[0].Slot[12], (DrawingPair{12, -12}));
    EXPECT_EQ(drawings[0].Slot[13], (DrawingPair{-30, -30}));
    EXPECT_EQ(drawings[1].Name, "One");
    EXPECT_EQ(read.State.ExtentX, 639);
}

// Stray items are counted and the record kept; a failing record is kept as far as it was
// read and ends the reading.
TEST(DrawingFile, StrayItemsAreCountedAndAFailureStopsTheReading) {
    ReadBack read;
    // The x and y before the first end marker are the two stray items. In the second record the x
    // stands where a number belongs, so the reading fails after the pair 7,7 and does not reach
    // the third record.
    ReadText("H\r\n2,2,1,1,\"S\",\"Stray\"\r\n1,1,2,2,-30,-30,x,y,<END>\r\n"
             "3,2,1,1,\"S\",\"Cut\"\r\n7,7,8,x,9,9,-30,-30,<END>\r\n"
             "1,2,1,1,\"S\",\"Never\"\r\n1,1,-30,-30,<END>\r\n",
             read);
    const std::vector<StoredDrawing>& drawings = read.Drawings;
    EXPECT_EQ(read.Error, TypeMismatch);
    EXPECT_EQ(read.StrayItems, 2);
    ASSERT_EQ(drawings.size(), 2u);
    EXPECT_EQ(drawings[0].Name, "Stray");
    EXPECT_EQ(drawings[1].Name, "Cut");
    EXPECT_EQ(drawings[1].Slot[1], (DrawingPair{7, 7}));
}

} // namespace
} // namespace garmentia
