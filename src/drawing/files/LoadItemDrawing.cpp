#include "drawing/files/LoadItemDrawing.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "common/WaitNotice.h"
#include "drawing/ClothingKinds.h"
#include "drawing/files/DrawingRecordReader.h"
#include "drawing/files/ItemDrawingWriter.h"
#include "platform/Errors.h"
#include "platform/ScreenServices.h"

namespace garmentia {
namespace {

constexpr int DrawingFileNumber = 1;

struct ItemLoad {
    DrawingState& State;
    SequentialFiles& Files;
    std::string Code;
    int Kind;
    int Item;
    int Status = 1;
    int ErrorCount = 0;
    int ImportCount = 0;
    std::vector<std::string> MergedImports = {};
    // The item file exists but was not read to the end marker of every record it holds:
    // rewriting it would lose what was not read.
    bool ItemFileKept = false;
    int ItemFileError = NoError; // what stopped its reading
    // A record whose reading failed but went on to its end marker; what failed first.
    int DamageError = NoError;
    int RecordsRead = 0;
    // The first merged import that could not be deleted (it is safe in the item file, but
    // would be merged again next run), and why.
    std::string UndeletedImport = {};
    int DeleteError = NoError;
    // The first import that is there but was refused, and why; it stays for a later look.
    std::string HeldImport = {};
    std::string HeldCause = {};

    bool Scanned() const { return State.KindScanned[static_cast<std::size_t>(Kind)]; }
    DrawingSlot& Slot(int index) { return State.DrawingStore[static_cast<std::size_t>(index)]; }
    std::string FileName() const { return ItemDrawingFileName(Code); }

    // A slot that holds the wanted item decides the status.
    void NoteStatus(int slot, int pairCount) {
        if (slot != Item) return;
        if (pairCount > 1)
            Status = 0;
        else
            ++Status;
    }
    void KeepItemFile(int error) {
        ItemFileKept = true;
        if (ItemFileError == NoError) ItemFileError = error;
    }
    void HoldBack(const std::string& fileName, const std::string& cause) {
        if (!HeldImport.empty()) return;
        HeldImport = fileName;
        HeldCause = cause;
    }
};

int ReadRecordIntoSlot(ItemLoad& load, int record) {
    RecordLine line;
    if (int error = ReadItemRecord(load.State, load.Files, DrawingFileNumber, load.Slot(record),
                                   load.State.SlotNames[static_cast<std::size_t>(record)], line,
                                   load.ErrorCount))
        return error;
    load.NoteStatus(record, line.PairCount);
    return NoError;
}

// A scanned kind reads only the wanted record, found by counting the end markers before it.
void ReadWantedRecord(ItemLoad& load) {
    if (load.Item < 0) return; // an item before the store has no slot and no record
    if (load.Item > 0 && SkipEndLines(load.Files, DrawingFileNumber, load.Item)) return;
    if (load.Item >= DrawingSlots) return; // an item beyond the store has no slot
    ReadRecordIntoSlot(load, load.Item);
}

// The first load reads every record. A bad one is passed over at its end marker, so that the
// records after it still load; the failed item and those passed over are read errors, and
// a rewrite leaves them out, which is what they mean. Only what the store cannot hold keeps
// the file as it is: pairs beyond a slot, a record cut off by the end of the file, an 11th.
void ReadAllRecords(ItemLoad& load) {
    SequentialFiles& files = load.Files;
    int record = 0;
    for (; record < DrawingSlots && !files.AtEnd(DrawingFileNumber); ++record) {
        const int error = ReadRecordIntoSlot(load, record);
        if (error == NoError) continue;
        ++load.ErrorCount;
        if (load.DamageError == NoError) load.DamageError = error;
        if (error == SubscriptOutOfRange) load.KeepItemFile(error);
        if (SkipToEndMarker(files, DrawingFileNumber, load.ErrorCount)) {
            load.KeepItemFile(error);
            return;
        }
    }
    if (!files.AtEnd(DrawingFileNumber)) load.KeepItemFile(SubscriptOutOfRange); // an 11th
    load.RecordsRead = record;
}

// A failed number read takes its item with it; when that item was a record's end marker,
// the passing over ran on through the next record, which a rewrite would lose.
void KeepFileThatLostARecord(ItemLoad& load) {
    if (load.DamageError == NoError || load.ItemFileKept) return;
    int endMarkers = 0;
    const int error = CountEndMarkers(load.Files, DrawingFileNumber, load.FileName(), endMarkers);
    if (error || endMarkers != load.RecordsRead) load.KeepItemFile(load.DamageError);
}

void LoadItemFile(ItemLoad& load) {
    const int openError = load.Files.Open(DrawingFileNumber, load.FileName(), FileMode::Input);
    if (openError == FileNotFound) return; // nothing there to lose
    if (openError) {
        load.KeepItemFile(openError);
        return;
    }
    std::string header; // an empty file has none and holds nothing to lose
    const bool readAll = !load.Scanned();
    if (!load.Files.ReadLine(DrawingFileNumber, header)) {
        if (readAll)
            ReadAllRecords(load);
        else
            ReadWantedRecord(load);
    }
    load.Files.Close(DrawingFileNumber);
    if (readAll) KeepFileThatLostARecord(load);
}

// Why an import is not merged, or "" for one to merge. Only an import that is one whole
// record is merged: one cut short or damaged, even where it still reads, would put another
// drawing over a good one (a pair count that lost a digit, a stray comma that swaps x and y).
std::string ImportRefusal(const ImportRecord& import) {
    if (import.Error) return ErrorReport(import.Error);
    const int count = import.Line.PairCount;
    const DrawingPair last = import.Slot[static_cast<std::size_t>(std::max(count + 1, 1))];
    const auto terminator = static_cast<std::int16_t>(TerminatorCoordinate);
    if (count < 0 || last != DrawingPair{terminator, terminator})
        return "pair count does not match its pairs";
    if (import.StrayItems) return "stray items before <END>";
    if (import.MoreAfterEnd) return "more than one drawing";
    if (import.Name.size() > LongestRecordName)
        return "name longer than " + std::to_string(LongestRecordName) + " letters";
    return {};
}

// A refused import is remembered with its stamp, so that later looks do not read it again
// (a large one costs much) until the file is changed.
void MergeImportFiles(ItemLoad& load) {
    FileLayer& layer = load.Files.Layer();
    auto& refused = load.State.RefusedImports;
    for (int digit = 0; digit < DrawingSlots; ++digit) {
        const std::string fileName = ImportFileName(load.Code, digit);
        const std::optional<FileStamp> stamp = layer.StampOf(fileName);
        const auto known = refused.find(fileName);
        if (known != refused.end() && stamp == known->second.Stamp) {
            load.HoldBack(fileName, known->second.Cause);
            continue;
        }
        if (known != refused.end()) refused.erase(known);
        const ImportRecord import = ReadImportFile(load.Files, DrawingFileNumber, fileName);
        if (import.Error == FileNotFound) continue;
        const std::string refusal = ImportRefusal(import);
        if (!refusal.empty()) {
            load.HoldBack(fileName, refusal);
            if (stamp) refused[fileName] = {*stamp, refusal};
            continue;
        }
        StoreImportRecord(load.State, digit, import);
        ++load.ImportCount;
        load.MergedImports.push_back(fileName);
    }
}

// Returns why the rewrite failed, or "". The old file stays until the new one is complete,
// and the imports until the new one is on the disk.
std::string RewriteItemFile(ItemLoad& load, const std::string& headerLine) {
    SequentialFiles& files = load.Files;
    const std::string text = FormatItemDrawingFile(load.State, headerLine);
    // A file the game cannot read back would take every drawing in it out of the game.
    if (text.size() > LargestFileBytes) return "too large to read back";
    if (int error = files.Open(DrawingFileNumber, load.FileName(), FileMode::Output))
        return ErrorReport(error);
    const int writeError = files.Write(DrawingFileNumber, text);
    const int closeError = files.Close(DrawingFileNumber);
    if (writeError || closeError) return ErrorReport(writeError ? writeError : closeError);
    for (const std::string& merged : load.MergedImports) {
        const int error = files.Delete(merged);
        if (error == NoError || error == FileNotFound || load.DeleteError != NoError) continue;
        load.UndeletedImport = merged;
        load.DeleteError = error;
    }
    return {};
}

// The first load of a kind reads, merges, rewrites and deletes as one step for every game in
// the folder: another game's rewrite between this one's reading and its rename would be
// renamed over, and the imports it merged would be in no file. Returns why nothing was
// saved, or "".
std::string LoadAndMerge(ItemLoad& load, const std::string& headerLine) {
    const FolderLock lock(load.Files.Layer());
    LoadItemFile(load);
    MergeImportFiles(load);
    if (load.ImportCount == 0) return {};
    // The merged store decides the status, whether or not it reaches the disk.
    if (load.Item >= 0 && load.Item < DrawingSlots)
        load.NoteStatus(load.Item, load.Slot(load.Item)[0][0]);
    if (load.ItemFileKept) return {};
    if (lock.Error()) return "in use by another game";
    return RewriteItemFile(load, headerLine);
}

// The message for a load that met trouble; empty when it did not.
std::string TroubleMessage(const ItemLoad& load, const std::string& rewriteFailure) {
    const std::string file = load.FileName();
    const std::string kept = load.ImportCount > 0 ? " - imports kept" : "";
    if (load.ItemFileKept)
        return "< Error reading " + file + ": " + ErrorReport(load.ItemFileError) + kept + "! >";
    if (!rewriteFailure.empty())
        return "< " + file + " not saved: " + rewriteFailure + kept + "! >";
    if (!load.HeldImport.empty())
        return "< Error reading " + load.HeldImport + ": " + load.HeldCause + "! >";
    if (load.ErrorCount != 0) return "< Error finding or reading " + file + "! >";
    if (load.DeleteError)
        return "< " + load.UndeletedImport +
               " saved, not deleted: " + ErrorReport(load.DeleteError) + "! >";
    return {};
}

} // namespace

int LoadItemDrawing(DrawingState& state, ScreenServices& services, int kind, int item,
                    const std::string& headerLine) {
    for (DrawingSlot& slot : state.DrawingStore)
        slot = DrawingSlot{};
    for (std::string& name : state.SlotNames)
        name.clear();
    const std::string_view code = KindFileCode(kind);
    if (code.empty()) return 1;
    int noticeFlag = 0;
    ToggleWaitNotice(state, services, noticeFlag);
    ItemLoad load{state, services.Files, std::string(code), kind, item};
    const bool firstLoad = !load.Scanned();
    std::string rewriteFailure;
    if (firstLoad)
        rewriteFailure = LoadAndMerge(load, headerLine);
    else
        LoadItemFile(load);
    // While anything is held back the kind counts as unscanned, so every load shows what
    // was kept and tries the merge again.
    if (firstLoad && !load.ItemFileKept && rewriteFailure.empty() && load.HeldImport.empty())
        state.KindScanned[static_cast<std::size_t>(kind)] = true;
    ToggleWaitNotice(state, services, noticeFlag);
    const std::string message = TroubleMessage(load, rewriteFailure);
    if (!message.empty()) state.MessageText = message;
    return load.Status;
}

} // namespace garmentia
