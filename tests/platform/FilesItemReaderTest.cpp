/*
 * Checks SequentialFiles, which reads comma-separated items and whole lines from numbered files
 * and writes lines back. Reading is driven by a table: each ReaderCase holds a file's text and the
 * steps to run on it, and one test body carries them out in order. The later tests cover the end
 * of a file, file numbers and modes, writing and deletion. FailingFileLayer stands in for the disk
 * and can be told to fail writes or removals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Errors.h"
#include "platform/SequentialFiles.h"
#include "support/FailingFileLayer.h"

using namespace garmentia;

namespace {

enum class Read { Number, Text, Line };

// One read and its expected outcome. When Error is not NoError, the expected text and number are
// ignored and the target must keep its starting value.
struct Step {
    Read What;
    int Error = NoError;
    std::string Text; // expected text or line
    int Number = 0;   // expected number
};

struct ReaderCase {
    // Becomes part of the test's name through the lambda at the end of the table, so it must be
    // unique there and made of characters that GoogleTest allows in names.
    std::string Name;
    std::string File;
    std::vector<Step> Steps;
};

// Starting values for the read targets. No case expects them as a result, so a failed read that
// writes to its target shows up.
constexpr int UntouchedNumber = 4321;
const std::string UntouchedText = "untouched";

Step Num(int value) {
    return {Read::Number, NoError, "", value};
}
Step Txt(std::string text) {
    return {Read::Text, NoError, std::move(text), 0};
}
Step Line(std::string text) {
    return {Read::Line, NoError, std::move(text), 0};
}
Step NumFails(int error) {
    return {Read::Number, error, "", 0};
}
Step TxtFails(int error) {
    return {Read::Text, error, "", 0};
}
Step LineFails(int error) {
    return {Read::Line, error, "", 0};
}

class ItemReader : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(ItemReader, ReadsItemsInOrder) {
    const ReaderCase& c = GetParam();
    FailingFileLayer layer;
    layer.Files["DATA.TXT"] = c.File;
    SequentialFiles files(layer);
    ASSERT_EQ(files.Open(1, "DATA.TXT", FileMode::Input), NoError);
    // The steps share one open file, so each starts where the last one stopped. This is how a case
    // shows how much a failed read consumed.
    for (std::size_t i = 0; i < c.Steps.size(); ++i) {
        const Step& step = c.Steps[i];
        SCOPED_TRACE("step " + std::to_string(i));
        if (step.What == Read::Number) {
            int value = UntouchedNumber;
            EXPECT_EQ(files.ReadItem(1, value), step.Error);
            EXPECT_EQ(value, step.Error == NoError ? step.Number : UntouchedNumber);
        } else {
            std::string text = UntouchedText;
            // The type of the second argument picks the ReadItem overload: text here, a number
            // above.
            int error = step.What == Read::Text ? files.ReadItem(1, text) : files.ReadLine(1, text);
            EXPECT_EQ(error, step.Error);
            EXPECT_EQ(text, step.Error == NoError ? step.Text : UntouchedText);
        }
    }
}

// A failed item is consumed with its comma, so in "32768,-32769,...,3" the read after three
// overflows gives 3. An empty item between commas counts, and "1,,2" reads as 1, 0, 2, but a comma
// at the end of a line adds none. A quoted "5" is text and fails as a number. ReadItem passes over
// empty lines while ReadLine returns them: in "a,b,c", an empty line and "next", reading a first
// leaves "b,c", then "", then "next".
INSTANTIATE_TEST_SUITE_P(
    Files, ItemReader,
    ::testing::Values(
        ReaderCase{"QuotedTextKeepsCommasAndDropsTheRest",
                   "  \"a, b \" junk,next\r\n\"<*>\"",
                   {Txt("a, b "), Txt("next"), Txt("<*>"), TxtFails(InputPastEnd)}},
        ReaderCase{"UnquotedTextSkipsLeadingAndTrimsTrailingBlanks",
                   " \t hello world \t,x\r\n",
                   {Txt("hello world"), Txt("x"), TxtFails(InputPastEnd)}},
        ReaderCase{"UnterminatedQuoteEndsAtTheLineEnd", "\"abc\r\n5", {Txt("abc"), Num(5)}},
        ReaderCase{"CrLfAndLfBothEndItems", "1,2\r\n3\n4", {Num(1), Num(2), Num(3), Num(4)}},
        ReaderCase{"SignsAndTheSixteenBitLimits",
                   "-5,+7,-32768,32767,007",
                   {Num(-5), Num(7), Num(-32768), Num(32767), Num(7)}},
        ReaderCase{"OverflowConsumesTheItemAndLeavesTheTarget",
                   "32768,-32769,123456789012345678901234567890,3",
                   {NumFails(Overflow), NumFails(Overflow), NumFails(Overflow), Num(3)}},
        ReaderCase{"TypeMismatchConsumesTheItemAndLeavesTheTarget",
                   "abc,1x,\"5\",-,1 2,2.5,7",
                   {NumFails(TypeMismatch), NumFails(TypeMismatch), NumFails(TypeMismatch),
                    NumFails(TypeMismatch), NumFails(TypeMismatch), NumFails(TypeMismatch),
                    Num(7)}},
        ReaderCase{"EmptyItemsBetweenCommas",
                   "a,,b\r\n1,,2",
                   {Txt("a"), Txt(""), Txt("b"), Num(1), Num(0), Num(2)}},
        ReaderCase{"EmptyLinesAndATrailingCommaAreNoItems",
                   "1,\r\n\r\n  \r\n2\r\n",
                   {Num(1), Num(2), NumFails(InputPastEnd)}},
        ReaderCase{"PastEndLeavesTheTarget", "", {NumFails(InputPastEnd), TxtFails(InputPastEnd)}},
        ReaderCase{"FinalCtrlZIsNoData", "1\r\n\x1a", {Num(1), NumFails(InputPastEnd)}},
        ReaderCase{
            "LinesComeWithoutTheirEnds",
            "header, with comma\r\n1,2\nlast",
            {Line("header, with comma"), Num(1), Num(2), Line("last"), LineFails(InputPastEnd)}},
        ReaderCase{"LineAfterAnItemTakesTheRestOfItsLine",
                   "a,b,c\r\n\r\nnext",
                   {Txt("a"), Line("b,c"), Line(""), Line("next")}}),
    [](const ::testing::TestParamInfo<ReaderCase>& info) { return info.param.Name; });

TEST(FilesAtEnd, OnlyBlanksLineEndsAndCtrlZRemain) {
    FailingFileLayer layer;
    layer.Files["A"] = "7 \t\r\n\r\n\x1a";
    layer.Files["B"] = "\r\n x";
    SequentialFiles files(layer);
    ASSERT_EQ(files.Open(1, "A", FileMode::Input), NoError);
    ASSERT_EQ(files.Open(2, "B", FileMode::Input), NoError);
    // "A" still holds the 7. Once that is read, blanks, line ends and the final Ctrl-Z remain and
    // count as the end, while "B" has an x behind its blanks.
    EXPECT_FALSE(files.AtEnd(1));
    int value = 0;
    EXPECT_EQ(files.ReadItem(1, value), NoError);
    EXPECT_TRUE(files.AtEnd(1));
    EXPECT_FALSE(files.AtEnd(2));
    EXPECT_TRUE(files.AtEnd(3)) << "a number not open has nothing to read";
}

TEST(FilesNumbers, BadNumbersModesAndReopening) {
    FailingFileLayer layer;
    layer.Files["IN.TXT"] = "1";
    SequentialFiles files(layer);
    // Valid numbers run from 1 to 255, so 0 and 256 are the nearest ones outside.
    EXPECT_EQ(files.Open(0, "IN.TXT", FileMode::Input), BadFileNumber);
    EXPECT_EQ(files.Open(256, "IN.TXT", FileMode::Input), BadFileNumber);
    // A failed Open does not take the number, as the next Open of 1 shows.
    EXPECT_EQ(files.Open(1, "MISSING.TXT", FileMode::Input), FileNotFound);
    EXPECT_EQ(files.Open(1, "in.txt", FileMode::Input), NoError) << "names ignore case";
    EXPECT_EQ(files.Open(1, "IN.TXT", FileMode::Input), FileAlreadyOpen);
    EXPECT_EQ(files.Open(255, "OUT.TXT", FileMode::Output), NoError);

    int value = 0;
    std::string text;
    // A number that is not open gives BadFileNumber; one that is open in the other mode gives
    // BadFileMode.
    EXPECT_EQ(files.ReadItem(2, value), BadFileNumber);
    EXPECT_EQ(files.ReadItem(255, value), BadFileMode);
    EXPECT_EQ(files.ReadLine(255, text), BadFileMode);
    EXPECT_EQ(files.Write(1, "x"), BadFileMode);
    EXPECT_EQ(files.WriteLine(2, "x"), BadFileNumber);

    EXPECT_EQ(files.Close(1), NoError);
    EXPECT_EQ(files.Close(1), NoError) << "closing a closed number is harmless";
    EXPECT_EQ(files.ReadItem(1, value), BadFileNumber);
}

TEST(FilesWriting, CloseCommitsLinesWithCrLf) {
    FailingFileLayer layer;
    layer.Files["PURSES.DWG"] = "old";
    SequentialFiles files(layer);
    ASSERT_EQ(files.Open(3, "purses.dwg", FileMode::Output), NoError);
    EXPECT_EQ(files.WriteLine(3, "header"), NoError);
    // Write adds nothing to the text, so two calls continue one line; WriteLine ends its line with
    // CR LF. The text is held back until Close, which writes it in one go.
    EXPECT_EQ(files.Write(3, "1,2,"), NoError);
    EXPECT_EQ(files.Write(3, "-30,-30,<END>"), NoError);
    EXPECT_EQ(layer.Contents("PURSES.DWG"), "old") << "nothing reaches the disk before Close";
    EXPECT_EQ(files.Close(3), NoError);
    EXPECT_EQ(layer.Files.size(), 1u) << "the rewrite replaces the file whatever its case";
    EXPECT_EQ(layer.Contents("PURSES.DWG"), "header\r\n1,2,-30,-30,<END>");
}

TEST(FilesWriting, AFailedCommitKeepsTheOldFileAndFreesTheNumber) {
    FailingFileLayer layer;
    layer.Files["PURSES.DWG"] = "old";
    layer.FailEveryWrite();
    SequentialFiles files(layer);
    ASSERT_EQ(files.Open(1, "PURSES.DWG", FileMode::Output), NoError);
    files.WriteLine(1, "new");
    // Close passes on the layer's error and still gives up the number, or the next Open of 1 would
    // fail.
    EXPECT_EQ(files.Close(1), DiskFull);
    EXPECT_EQ(layer.Contents("PURSES.DWG"), "old");

    // Lifts the general failure first, so that what follows comes from the failure set for this
    // one name.
    layer.Heal();
    layer.FailWritesOf("Purses.Dwg", PermissionDenied);
    ASSERT_EQ(files.Open(1, "PURSES.DWG", FileMode::Output), NoError);
    files.CloseAll();
    EXPECT_EQ(layer.Contents("PURSES.DWG"), "old");
    EXPECT_EQ(files.Open(1, "PURSES.DWG", FileMode::Input), NoError) << "CloseAll freed it";
}

TEST(FilesDelete, ByNameIgnoringCase) {
    FailingFileLayer layer;
    layer.Files["PURSES4A.DWG"] = "x";
    layer.Files["HOSE__4A.DWG"] = "y";
    SequentialFiles files(layer);
    EXPECT_EQ(files.Delete("purses4a.dwg"), NoError);
    EXPECT_FALSE(layer.Has("PURSES4A.DWG"));
    EXPECT_EQ(files.Delete("PURSES4A.DWG"), FileNotFound);
    ASSERT_EQ(files.Open(1, "HOSE__4A.DWG", FileMode::Input), NoError);
    // An open file is refused before the layer is asked to remove it. It has to be closed before
    // the removal failure can be tested, since FileAlreadyOpen would hide that error.
    EXPECT_EQ(files.Delete("hose__4a.dwg"), FileAlreadyOpen);
    files.Close(1);
    layer.FailRemovesOf("HOSE__4A.DWG");
    EXPECT_EQ(files.Delete("HOSE__4A.DWG"), PermissionDenied);
    EXPECT_TRUE(layer.Has("HOSE__4A.DWG"));
}

} // namespace
