#include "drawing/LoadItemDrawing.h"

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
        status = LoadItemDrawing(state, services, kind, item, state.TitleText);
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

// After the scan, a load skips to the record by counting lines that hold "END".
TEST_F(ItemDrawingLoad, ScannedKindsReadOnlyTheWantedRecord) {
    state.KindScanned[1] = true;
    for (const ScannedCase c : {ScannedCase{0, 0, 10, false}, ScannedCase{1, 2, 0, false},
                                ScannedCase{2, 0, 12, false}, ScannedCase{5, 1, 0, false},
                                // Record 2's name holds "END": the skip stops one line early
                                // and reads a pair line as a record line.
                                ScannedCase{3, 2, -52, true}}) {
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
        int Error;
        const char* Message;
    };
    for (const Case c :
         {Case{DiskFull, "< PURSES.DWG not saved: Disk full - imports kept! >"},
          Case{PermissionDenied, "< PURSES.DWG not saved: Permission denied - imports kept! >"}}) {
        files.Heal();
        files.Files["PURSES4A.DWG"] = Fixture("PURSES4A.DWG");
        files.FailWritesOf("PURSES.DWG", c.Error);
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

struct KeptFileCase {
    const char* Name;
    std::string Middle; // the second of three records, or "" for an unreadable file
    const char* Message;
};

// An item file that was not read whole is never rewritten: an import merged into it would
// otherwise take the records that were not read, or were read wrongly, with it.
TEST_F(ItemDrawingLoad, AFileNotReadWholeIsKeptAndTheImportToo) {
    const std::string first = "2,2,1,1,\"Spare\",\"First\"\r\n1,1,2,2,-30,-30,<END>\r\n";
    const std::string last = "3,2,1,1,\"Spare\",\"Last\"\r\n3,3,4,4,5,5,-30,-30,<END>\r\n";
    const std::vector<KeptFileCase> cases = {
        {"unreadable", "", "< Error reading PURSES.DWG: Device I/O error - imports kept! >"},
        {"typo in a number", "2,2,1,1,\"S\",\"Typo\"\r\n1,1,2,x2,-30,-30,<END>\r\n",
         "< Error reading PURSES.DWG: Type mismatch - imports kept! >"},
        {"2500 pairs", "2500,2,1,1,\"S\",\"Long\"\r\n" + ManyPairs(2500) + "-30,-30,<END>\r\n",
         "< Error reading PURSES.DWG: Subscript out of range - imports kept! >"},
        {"stray items", "2,2,1,1,\"S\",\"Stray\"\r\n1,1,2,2,3,3,-30,-30,<END>\r\n",
         "< Error reading PURSES.DWG - imports kept! >"},
        {"an eleventh record",
         first + first + first + first + first + first + first + first + first,
         "< Error reading PURSES.DWG: Subscript out of range - imports kept! >"},
    };
    for (const KeptFileCase& c : cases) {
        files.Heal();
        files.Files.clear();
        const std::string itemFile = "Header\r\n" + first + c.Middle + last;
        files.Files["PURSES.DWG"] = itemFile;
        files.Files["PURSES4A.DWG"] = Fixture("PURSES4A.DWG");
        if (c.Middle.empty()) files.FailReadsOf("PURSES.DWG");
        state.KindScanned[1] = false;
        state.MessageText.clear();
        Load(1, 4);
        EXPECT_EQ(files.WriteAttempts, 0) << c.Name;
        EXPECT_EQ(files.Contents("PURSES.DWG"), itemFile) << c.Name;
        EXPECT_EQ(files.Contents("PURSES4A.DWG"), Fixture("PURSES4A.DWG")) << c.Name;
        EXPECT_EQ(state.MessageText, c.Message) << c.Name;
        EXPECT_FALSE(state.KindScanned[1]) << c.Name;
        EXPECT_EQ(status, 0) << c.Name << ": the import is in the store";
        EXPECT_EQ(state.SlotNames[4], "PURSES4A.DWG") << c.Name;
        if (c.Middle.empty()) continue;
        // The records after the bad one load all the same.
        EXPECT_EQ(state.SlotNames[2],
                  c.Name == std::string("an eleventh record") ? "First" : "Last")
            << c.Name;
    }
    files.WriteAttempts = 0;
    files.Files.erase("PURSES4A.DWG");
    state.MessageText.clear();
    Load(1, 0);
    EXPECT_EQ(files.WriteAttempts, 0);
    EXPECT_EQ(state.MessageText, "< Error reading PURSES.DWG: Subscript out of range! >");
}

struct DamagedImportCase {
    const char* Name;
    std::string Import;
    const char* Cause;
};

// An import not read whole to its end marker would put what was read of it over a good
// drawing: it is neither merged nor deleted, the item file stays as it was, and the player
// is told which import could not be read and why.
TEST_F(ItemDrawingLoad, ADamagedImportIsNeitherMergedNorDeletedAndIsNamed) {
    const std::string line = "H\r\n159,2,1,1,\"Spare\",\"Damaged\"\r\n";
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
    }
}

// Beside a damaged import a complete one is merged and deleted; stray items in a complete
// import still count as read errors, but the import that could not be read is named first.
TEST_F(ItemDrawingLoad, CompleteImportsAreMergedBesideADamagedOne) {
    files.Files["PURSES2A.DWG"] = "H\r\n3,2,1,1,\"Spare\",\"Cut\"\r\n7,8,";
    files.Files["PURSES6A.DWG"] = "H\r\n2,2,1,1,\"Spare\",\"Noisy\"\r\n1,1,2,2,-30,-30,x,<END>";
    Load(1, 6);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(files.Has("PURSES2A.DWG"));
    EXPECT_FALSE(files.Has("PURSES6A.DWG"));
    const std::string rewritten = files.Contents("PURSES.DWG").value_or("");
    EXPECT_EQ(rewritten.find("Cut"), std::string::npos) << rewritten;
    EXPECT_NE(rewritten.find("\"Twelve END pairs\""), std::string::npos) << rewritten;
    EXPECT_NE(rewritten.find("\"Noisy\"\r\n1,1,2,2,-30,-30,<END>"), std::string::npos) << rewritten;
    EXPECT_EQ(state.MessageText, "< Error reading PURSES2A.DWG: Input past end of file! >");

    files.Files.clear();
    files.Files["PURSES9A.DWG"] = "H\r\n2,2,1,1,\"Spare\",\"Last\"\r\n1,1,2,2,-30,-30,y,<END>";
    state.KindScanned[1] = false;
    state.MessageText.clear();
    Load(1, 9);
    EXPECT_FALSE(files.Has("PURSES9A.DWG"));
    EXPECT_EQ(state.MessageText, "< Error finding or reading PURSES.DWG! >");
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
