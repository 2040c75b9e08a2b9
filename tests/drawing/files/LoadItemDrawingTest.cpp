#include "drawing/files/LoadItemDrawing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/DrawingRig.h"
#include "support/Paths.h"
#include "support/WholeFile.h"

namespace garmentia {
namespace {

std::string Fixture(const std::string& name) {
    return ReadWholeFile(SourceDir() / "tests" / "fixtures" / "drawing" / name);
}

std::string ManyPairs(int count) {
    std::string text;
    for (int pair = 1; pair <= count; ++pair)
        text += std::to_string(pair) + ",0,";
    return text;
}

class ItemDrawingLoad : public DrawingRig {
  protected:
    int status = -1;

    void SetUp() override {
        DrawingRig::SetUp();
        files.Files["PURSES.DWG"] = Fixture("PURSES.DWG");
    }
    void Load(int kind, int item) {
        status = LoadItemDrawing(state, services, kind, item, TitleText);
    }
    const DrawingSlot& Slot(int index) const {
        return state.DrawingStore[static_cast<std::size_t>(index)];
    }
};

TEST_F(ItemDrawingLoad, FirstLoadMergesTheImportAndRewritesTheFile) {
    files.Files["PURSES4A.DWG"] = Fixture("PURSES4A.DWG");
    Load(1, 4);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(files.Contents("PURSES.DWG"), Fixture("PURSES_rewritten.DWG"));
    EXPECT_FALSE(files.Has("PURSES4A.DWG"));
    EXPECT_EQ(state.SlotNames[4], "PURSES4A.DWG");
    EXPECT_EQ(Slot(2)[0][0], 12); // the first load fills every slot the file fills
    EXPECT_TRUE(state.KindScanned[1]);
    EXPECT_EQ(state.MessageText, "");
    EXPECT_EQ(state.ExtentX, 500);
    EXPECT_EQ(files.UnlockedAccesses, 0) << "another game must not come between";
    EXPECT_FALSE(files.Locked());

    // The merge runs once per kind and run.
    files.Files["PURSES5A.DWG"] = Fixture("PURSES4A.DWG");
    Load(1, 0);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(files.Has("PURSES5A.DWG"));
    EXPECT_EQ(Slot(5)[0][0], 0);
    EXPECT_EQ(Slot(2)[0][0], 0); // only the requested slot after the kind was scanned
}

TEST_F(ItemDrawingLoad, ImportNamesFollowTheTwelveCharacterTemplate) {
    files.Files.clear();
    files.Files["HOSE__7A.DWG"] = Fixture("PURSES4A.DWG");
    Load(6, 7);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(state.SlotNames[7], "HOSE__7A.DWG");
    EXPECT_TRUE(files.Has("HOSE.DWG"));
    EXPECT_FALSE(files.Has("HOSE__7A.DWG"));
}

struct ScannedCase {
    int Item;
    int Status;
    int SlotCount;
    bool Message;
};

// After the scan, a load skips to the record by counting the lines that end records.
TEST_F(ItemDrawingLoad, ScannedKindsReadOnlyTheWantedRecord) {
    state.KindScanned[1] = true;
    for (const ScannedCase c :
         {ScannedCase{0, 0, 10, false}, ScannedCase{1, 2, 0, false}, ScannedCase{2, 0, 12, false},
          ScannedCase{5, 1, 0, false}, ScannedCase{3, 1, 0, false}}) {
        state.MessageText.clear();
        Load(1, c.Item);
        EXPECT_EQ(status, c.Status) << c.Item;
        EXPECT_EQ(Slot(c.Item)[0][0], c.SlotCount) << c.Item;
        EXPECT_EQ(!state.MessageText.empty(), c.Message) << c.Item;
        for (int other = 0; other < DrawingSlots; ++other) {
            if (other == c.Item) continue;
            EXPECT_EQ(Slot(other)[0][0], 0) << c.Item << " " << other;
        }
    }
    EXPECT_EQ(files.WriteAttempts, 0);
}

// Only the end marker item counts: not a name that holds the letters END, nor a quoted
// name that holds the marker itself.
TEST_F(ItemDrawingLoad, NamesHoldingEndDoNotShiftTheSkipping) {
    const std::vector<std::string> names = {"WEEKEND", "FRIEND", "END", "a,<END>,b", "Last"};
    std::string text = "Header END\r\n";
    for (const std::string& name : names)
        text += "2,2,1,1,\"Spare\",\"" + name + "\"\r\n1,1,2,2,-30,-30,<END>\r\n";
    files.Files["PURSES.DWG"] = text;
    state.KindScanned[1] = true;
    for (std::size_t item = 0; item < names.size(); ++item) {
        state.MessageText.clear();
        Load(1, static_cast<int>(item));
        EXPECT_EQ(state.SlotNames[item], names[item]);
        EXPECT_EQ(status, 0) << names[item];
        EXPECT_EQ(state.MessageText, "") << names[item];
    }
}

TEST_F(ItemDrawingLoad, AnItemOutsideTheStoreReadsNoRecord) {
    state.KindScanned[1] = true;
    std::string text = "H\r\n";
    for (int line = 0; line < 11; ++line)
        text += "END\r\n";
    files.Files["PURSES.DWG"] = text + "3,2,1,1,\"S\",\"N\"\r\n1,1,2,2,3,3,-30,-30,<END>\r\n";
    for (const int item : {11, -1}) {
        Load(1, item);
        EXPECT_EQ(status, 1) << item;
        for (const DrawingSlot& slot : state.DrawingStore)
            EXPECT_EQ(slot[0][0], 0) << item;
    }
}

TEST_F(ItemDrawingLoad, AMissingFileWithoutImportsGivesStatusOneAndNoMessage) {
    files.Files.clear();
    Load(9, 0);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(state.MessageText, "");
    EXPECT_EQ(files.WriteAttempts, 0);
    EXPECT_TRUE(state.KindScanned[9]);
}

TEST_F(ItemDrawingLoad, AFailedRewriteKeepsTheOldFileAndTheImportAndSaysWhy) {
    struct Case {
        int Error; // of the write, or NoError for a folder another game held too long
        const char* Message;
    };
    for (const Case c :
         {Case{DiskFull, "< PURSES.DWG not saved: Disk full - imports kept! >"},
          Case{PermissionDenied, "< PURSES.DWG not saved: Permission denied - imports kept! >"},
          Case{NoError, "< PURSES.DWG not saved: in use by another game - imports kept! >"}}) {
        files.Heal();
        files.Files["PURSES4A.DWG"] = Fixture("PURSES4A.DWG");
        if (c.Error)
            files.FailWritesOf("PURSES.DWG", c.Error);
        else
            files.FailLocks();
        state.KindScanned[1] = false;
        Load(1, 4);
        EXPECT_EQ(status, 0) << c.Message; // the merged drawing is in the store all the same
        EXPECT_EQ(files.Contents("PURSES.DWG"), Fixture("PURSES.DWG")) << c.Message;
        EXPECT_EQ(files.Contents("PURSES4A.DWG"), Fixture("PURSES4A.DWG")) << c.Message;
        EXPECT_EQ(state.MessageText, c.Message);
        EXPECT_FALSE(state.KindScanned[1]) << "the next load tries again";
    }
    files.Heal();
    state.MessageText.clear();
    Load(1, 0);
    EXPECT_EQ(files.Contents("PURSES.DWG"), Fixture("PURSES_rewritten.DWG"));
    EXPECT_FALSE(files.Has("PURSES4A.DWG"));
    EXPECT_EQ(state.MessageText, "");
}

// An import that cannot be deleted is already safe in the rewritten file (merging it again
// next run changes nothing); one that cannot be read is left for a later run. Either way the
// import stays and the player is told which file and why.
TEST_F(ItemDrawingLoad, ImportsThatCannotBeReadOrDeletedStayAndAreNamed) {
    struct Case {
        bool ReadFails;
        const char* Rewritten;
        const char* Message;
    };
    for (const Case c :
         {Case{false, "PURSES_rewritten.DWG",
               "< PURSES4A.DWG saved, not deleted: Path/File access error! >"},
          Case{true, "PURSES.DWG", "< Error reading PURSES4A.DWG: Device I/O error! >"}}) {
        files.Heal();
        files.Files["PURSES.DWG"] = Fixture("PURSES.DWG");
        files.Files["PURSES4A.DWG"] = Fixture("PURSES4A.DWG");
        if (c.ReadFails)
            files.FailReadsOf("PURSES4A.DWG", DeviceIoError);
        else
            files.FailRemovesOf("PURSES4A.DWG", PathFileAccessError);
        state.KindScanned[1] = false;
        state.MessageText.clear();
        Load(1, 4);
        EXPECT_EQ(files.Contents("PURSES.DWG"), Fixture(c.Rewritten)) << c.Message;
        EXPECT_EQ(files.Contents("PURSES4A.DWG"), Fixture("PURSES4A.DWG")) << c.Message;
        EXPECT_EQ(state.MessageText, c.Message);
    }
}

struct DamagedFileCase {
    const char* Name;
    std::string Rest; // the records after the first, or "" for an unreadable file
    const char* Message;
    const char* Rewritten; // what the rewrite holds of the middle record; null: not rewritten
};

// An item file read to the end marker of every record loses nothing when it is rewritten:
// the import is merged, and the items that could not be read, passed over as read errors,
// are left out. A file whose reading stopped short of an end marker, or that holds what the
// store cannot, is never rewritten: the rewrite would lose what was not read.
TEST_F(ItemDrawingLoad, AFileIsRewrittenOnlyWhenEveryRecordWasReadToItsEndMarker) {
    const std::string first = "2,2,1,1,\"Spare\",\"First\"\r\n1,1,2,2,-30,-30,<END>\r\n";
    const std::string last = "3,2,1,1,\"Spare\",\"Last\"\r\n3,3,4,4,5,5,-30,-30,<END>\r\n";
    const std::vector<DamagedFileCase> cases = {
        {"typo in a number", "2,2,1,1,\"S\",\"Typo\"\r\n1,1,2,x2,-30,-30,<END>\r\n" + last,
         "< Error finding or reading PURSES.DWG! >", "\"Typo\"\r\n1,1,2,0,-30,-30,<END>"},
        {"text for the count", "zz,2,1,1,\"S\",\"Count\"\r\n1,1,-30,-30,<END>\r\n" + last,
         "< Error finding or reading PURSES.DWG! >", "\"\"\r\n0,0,-30,-30,<END>\r\n3,"},
        {"stray items", "2,2,1,1,\"S\",\"Stray\"\r\n1,1,2,2,3,3,-30,-30,<END>\r\n" + last,
         "< Error finding or reading PURSES.DWG! >", "\"Stray\"\r\n1,1,2,2,-30,-30,<END>"},
        {"unreadable", "", "< Error reading PURSES.DWG: Device I/O error - imports kept! >",
         nullptr},
        {"2500 pairs",
         "2500,2,1,1,\"S\",\"Long\"\r\n" + ManyPairs(2500) + "-30,-30,<END>\r\n" + last,
         "< Error reading PURSES.DWG: Subscript out of range - imports kept! >", nullptr},
        // Too high a count reads the end marker as a number, and the passing over runs on
        // to the end marker of the next record, which would be lost.
        {"a count that swallows the next record",
         "4,2,1,1,\"S\",\"High\"\r\n1,1,2,2,-30,-30,<END>\r\n" + last,
         "< Error reading PURSES.DWG: Type mismatch - imports kept! >", nullptr},
        {"an eleventh record",
         first + first + first + first + first + first + first + first + first + last,
         "< Error reading PURSES.DWG: Subscript out of range - imports kept! >", nullptr},
        {"cut before the last end marker", last + "2,2,1,1,\"S\",\"Cut\"\r\n1,1,2,x2,-30",
         "< Error reading PURSES.DWG: Type mismatch - imports kept! >", nullptr},
    };
    for (const DamagedFileCase& c : cases) {
        files.Heal();
        files.Files.clear();
        files.WriteAttempts = 0;
        const std::string itemFile = "Header\r\n" + first + (c.Rest.empty() ? last : c.Rest);
        files.Files["PURSES.DWG"] = itemFile;
        files.Files["PURSES4A.DWG"] = Fixture("PURSES4A.DWG");
        if (c.Rest.empty()) files.FailReadsOf("PURSES.DWG");
        state.KindScanned[1] = false;
        state.MessageText.clear();
        Load(1, 4);
        EXPECT_EQ(state.MessageText, c.Message) << c.Name;
        EXPECT_EQ(status, 0) << c.Name << ": the import is in the store";
        EXPECT_EQ(state.SlotNames[4], "PURSES4A.DWG") << c.Name;
        EXPECT_EQ(files.Has("PURSES4A.DWG"), c.Rewritten == nullptr) << c.Name;
        EXPECT_EQ(state.KindScanned[1], c.Rewritten != nullptr) << c.Name;
        if (c.Rewritten) {
            const std::string rewritten = files.Contents("PURSES.DWG").value_or("");
            EXPECT_NE(rewritten.find(c.Rewritten), std::string::npos) << c.Name << rewritten;
            EXPECT_NE(rewritten.find("\"Last\"\r\n3,3,4,4,5,5,-30,-30,<END>"), std::string::npos)
                << c.Name << ": the records after the bad one stay";
            continue;
        }
        EXPECT_EQ(files.WriteAttempts, 0) << c.Name;
        EXPECT_EQ(files.Contents("PURSES.DWG"), itemFile) << c.Name;
    }
    files.WriteAttempts = 0;
    files.Files.erase("PURSES4A.DWG");
    state.MessageText.clear();
    Load(1, 0);
    EXPECT_EQ(files.WriteAttempts, 0);
    EXPECT_EQ(state.MessageText, "< Error reading PURSES.DWG: Type mismatch! >");
}

struct DamagedImportCase {
    const char* Name;
    std::string Import;
    const char* Cause;
};

// The tester's damages of a good import, each of which still reads to an end marker.
std::string DamagedImport(const std::string& damage) {
    const std::string pairs = ManyPairs(123) + "-32,0,";
    if (damage == "a digit lost from the pair count")
        return "H\r\n12,2,1,1,\"Spare\",\"Lost\"\r\n" + pairs + "-30,-30,<END>\r\n";
    if (damage == "a stray comma")
        return "H\r\n124,2,1,1,\"Spare\",\"Comma\"\r\n," + pairs + "-30,-30,<END>\r\n";
    return "H\r\n124,2,1,1,\"Spare\",\"Good\"\r\n" + pairs + "-30,-30,<END>\r\n";
}

// An import that is not one whole record would put what was read of it over a good drawing,
// or another drawing than it holds: it is neither merged nor deleted, the item file stays
// as it was, and the player is told which import was refused and why.
TEST_F(ItemDrawingLoad, ADamagedImportIsNeitherMergedNorDeletedAndIsNamed) {
    const std::string line = "H\r\n159,2,1,1,\"Spare\",\"Damaged\"\r\n";
    const std::string whole = "H\r\n2,2,1,1,\"Spare\",\"Whole\"\r\n1,1,2,2,-30,-30,<END>\r\n";
    const std::vector<DamagedImportCase> cases = {
        {"cut short", line + ManyPairs(75), "Input past end of file"},
        {"more than 1999 pairs",
         "H\r\n2500,2,1,1,\"Spare\",\"Long\"\r\n" + ManyPairs(2500) + "-30,-30,<END>\r\n",
         "Subscript out of range"},
        {"a bad number among the pairs",
         line + ManyPairs(80) + "4,x4," + ManyPairs(78) + "-30,-30,<END>", "Type mismatch"},
        {"empty", "", "Input past end of file"},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x02\x80", 20), "Type mismatch"},
        {"a damaged record line", "H\r\n15x,2,1,1,\"Spare\",\"Bad\"\r\n1,1,-30,-30,<END>",
         "Type mismatch"},
        {"a digit lost from the pair count", DamagedImport("a digit lost from the pair count"),
         "pair count does not match its pairs"},
        {"a stray comma", DamagedImport("a stray comma"), "pair count does not match its pairs"},
        {"a negative count", "H\r\n-1,2,1,1,\"Spare\",\"Minus\"\r\n-30,-30,<END>",
         "pair count does not match its pairs"},
        {"a stray item", "H\r\n2,2,1,1,\"Spare\",\"X\"\r\n1,1,2,2,-30,-30,x,<END>",
         "stray items before <END>"},
        {"two records", whole + "2,2,1,1,\"Spare\",\"Second\"\r\n3,3,4,4,-30,-30,<END>\r\n",
         "more than one drawing"},
        {"a name of 256 letters",
         "H\r\n2,2,1,1,\"Spare\",\"" + std::string(256, 'n') + "\"\r\n1,1,2,2,-30,-30,<END>",
         "name longer than 255 letters"},
    };
    for (const DamagedImportCase& c : cases) {
        files.Heal();
        files.Files.clear();
        files.Files["PURSES.DWG"] = Fixture("PURSES.DWG");
        files.Files["PURSES2A.DWG"] = c.Import;
        state.KindScanned[1] = false;
        state.MessageText.clear();
        Load(1, 2);
        EXPECT_EQ(files.WriteAttempts, 0) << c.Name;
        EXPECT_EQ(files.Contents("PURSES.DWG"), Fixture("PURSES.DWG")) << c.Name;
        EXPECT_EQ(files.Contents("PURSES2A.DWG"), c.Import) << c.Name;
        EXPECT_EQ(state.MessageText,
                  "< Error reading PURSES2A.DWG: " + std::string(c.Cause) + "! >")
            << c.Name;
        EXPECT_EQ(status, 0) << c.Name << ": the item file's drawing is in the store";
        EXPECT_EQ(Slot(2)[0][0], 12) << c.Name;
        EXPECT_EQ(state.SlotNames[2], "Twelve END pairs") << c.Name;
        EXPECT_FALSE(state.KindScanned[1]) << c.Name << ": the next load looks again";
    }
}

// Whichever digit a damaged import has, it is the one named; the same import undamaged is
// merged, also a trimmed name or a blank line at its end.
TEST_F(ItemDrawingLoad, EveryDigitsDamageIsNamedAndEveryWholeImportMerged) {
    for (int digit = 0; digit < DrawingSlots; ++digit) {
        const std::string name = "PURSES" + std::to_string(digit) + "A.DWG";
        for (const char* damage : {"a stray comma", "none"}) {
            files.Files.clear();
            files.Files["PURSES.DWG"] = Fixture("PURSES.DWG");
            files.Files[name] = DamagedImport(damage) + "\r\n";
            state.KindScanned[1] = false;
            state.MessageText.clear();
            Load(1, digit);
            const bool merged = damage == std::string("none");
            EXPECT_EQ(files.Has(name), !merged) << name << " " << damage;
            EXPECT_EQ(state.MessageText, merged ? ""
                                                : "< Error reading " + name +
                                                      ": pair count does not match its pairs! >")
                << name;
            EXPECT_EQ(Slot(digit)[0][0], merged       ? 124
                                         : digit == 2 ? 12
                                         : digit == 0 ? 10
                                                      : 0)
                << name;
        }
    }
}

// Beside damaged imports a complete one is merged and deleted; the first refused one is
// named. A refused import is not read again while it stays as it is (a large one costs
// much at every look), and once it is mended it is merged at the next look.
TEST_F(ItemDrawingLoad, CompleteImportsAreMergedBesideRefusedOnesWhichAreReadOnce) {
    files.Files["PURSES2A.DWG"] = "H\r\n3,2,1,1,\"Spare\",\"Cut\"\r\n7,8,";
    files.Files["PURSES6A.DWG"] = "H\r\n2,2,1,1,\"Spare\",\"Noisy\"\r\n1,1,2,2,-30,-30,x,<END>";
    files.Files["PURSES8A.DWG"] = "H\r\n2,2,1,1,\"Spare\",\"Whole\"\r\n1,1,2,2,-30,-30,<END>";
    Load(1, 8);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(files.Has("PURSES2A.DWG"));
    EXPECT_TRUE(files.Has("PURSES6A.DWG"));
    EXPECT_FALSE(files.Has("PURSES8A.DWG"));
    const std::string rewritten = files.Contents("PURSES.DWG").value_or("");
    EXPECT_EQ(rewritten.find("Cut"), std::string::npos) << rewritten;
    EXPECT_EQ(rewritten.find("Noisy"), std::string::npos) << rewritten;
    EXPECT_NE(rewritten.find("\"Twelve END pairs\""), std::string::npos) << rewritten;
    EXPECT_NE(rewritten.find("\"Whole\"\r\n1,1,2,2,-30,-30,<END>"), std::string::npos) << rewritten;
    EXPECT_EQ(state.MessageText, "< Error reading PURSES2A.DWG: Input past end of file! >");

    for (int look = 0; look < 3; ++look) {
        state.MessageText.clear();
        Load(1, 6);
        EXPECT_EQ(state.MessageText, "< Error reading PURSES2A.DWG: Input past end of file! >");
        EXPECT_EQ(Slot(6)[0][0], 0);
    }
    EXPECT_EQ(files.ReadsOf("PURSES2A.DWG"), 1);
    EXPECT_EQ(files.ReadsOf("PURSES6A.DWG"), 1);
    EXPECT_EQ(files.WriteAttempts, 1) << "nothing new to merge";

    files.Files["PURSES2A.DWG"] = "H\r\n1,2,1,1,\"Spare\",\"Mended\"\r\n7,8,-30,-30,<END>";
    files.Files.erase("PURSES6A.DWG");
    state.MessageText.clear();
    Load(1, 2);
    EXPECT_EQ(state.MessageText, "");
    EXPECT_FALSE(files.Has("PURSES2A.DWG"));
    EXPECT_NE(files.Contents("PURSES.DWG").value_or("").find("\"Mended\"\r\n7,8,-30,-30,<END>"),
              std::string::npos);
    EXPECT_TRUE(state.KindScanned[1]);
    EXPECT_TRUE(state.RefusedImports.empty());
}

// A merge whose file the game could not read back would lose every drawing in it at the
// next look: an import's name is bounded, and the rewrite is checked against the bound of
// what the game reads before it replaces the old file.
TEST_F(ItemDrawingLoad, AMergeTheGameCouldNotReadBackIsRefused) {
    const std::size_t huge = LargestFileBytes - 200;
    files.Files["PURSES4A.DWG"] =
        "H\r\n2,2,1,1,\"Spare\",\"" + std::string(huge, 'n') + "\"\r\n1,1,2,2,-30,-30,<END>";
    Load(1, 4);
    EXPECT_EQ(files.WriteAttempts, 0);
    EXPECT_TRUE(files.Has("PURSES4A.DWG"));
    EXPECT_EQ(state.MessageText, "< Error reading PURSES4A.DWG: name longer than 255 letters! >");

    const std::string longNamed =
        "H\r\n2,2,1,1,\"Spare\",\"" + std::string(huge, 'n') + "\"\r\n1,1,2,2,-30,-30,<END>\r\n";
    files.Files["PURSES.DWG"] = longNamed;
    files.Files["PURSES4A.DWG"] = Fixture("PURSES4A.DWG");
    state.MessageText.clear();
    Load(1, 4);
    EXPECT_EQ(files.WriteAttempts, 0);
    EXPECT_EQ(files.Contents("PURSES.DWG"), longNamed);
    EXPECT_TRUE(files.Has("PURSES4A.DWG"));
    EXPECT_EQ(state.MessageText,
              "< PURSES.DWG not saved: too large to read back - imports kept! >");
    EXPECT_EQ(status, 0) << "the import is in the store all the same";
}

struct BadRecordCase {
    const char* Name;
    std::string Record; // after the header line
    int Status;
    int SlotCount;
    int LastEntry;  // an entry that must hold what was read ...
    int LastEntryX; // ... with this x
    bool Message;
};

TEST_F(ItemDrawingLoad, BadRecordsKeepWhatWasReadAndStayInsideTheSlot) {
    const std::vector<BadRecordCase> cases = {
        {"text for the count", "abc,2,1,1,\"S\",\"N\"\r\n1,1,-30,-30,<END>", 1, 0, 1, 0, false},
        {"count too large for 16 bits", "99999,2,1,1,\"S\",\"N\"\r\n1,1,-30,-30,<END>", 1, 0, 1, 0,
         false},
        {"more than 1999 pairs", "2500,2,1,1,\"S\",\"N\"\r\n" + ManyPairs(2500) + "-30,-30,<END>",
         1, 1999, 2000, 2000, false},
        {"cut short", "5,2,1,1,\"S\",\"N\"\r\n1,1,2,2,3,3", 1, 5, 3, 3, false},
        {"negative count", "-7,2,1,1,\"S\",\"N\"\r\n4,4,-30,-30,<END>", 2, -7, 1, 4, false},
        {"missing terminator", "3,2,1,1,\"S\",\"N\"\r\n1,1,2,2,3,3,<END>", 1, 3, 3, 3, false},
        {"items before the end marker", "2,2,1,1,\"S\",\"N\"\r\n1,1,2,2,-30,-30,x,y,<END>", 0, 2, 2,
         2, true},
    };
    state.KindScanned[1] = true;
    for (const BadRecordCase& c : cases) {
        files.Files["PURSES.DWG"] = "Header\r\n" + c.Record;
        state.MessageText.clear();
        Load(1, 0);
        EXPECT_EQ(status, c.Status) << c.Name;
        EXPECT_EQ(Slot(0)[0][0], c.SlotCount) << c.Name;
        EXPECT_EQ(Slot(0)[static_cast<std::size_t>(c.LastEntry)][0], c.LastEntryX) << c.Name;
        EXPECT_EQ(!state.MessageText.empty(), c.Message) << c.Name;
    }
}

} // namespace
} // namespace garmentia
