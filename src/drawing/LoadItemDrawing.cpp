#include "drawing/LoadItemDrawing.h"

#include <vector>

#include "common/WaitNotice.h"
#include "drawing/ClothingKinds.h"
#include "drawing/DrawingRecordReader.h"
#include "drawing/ItemDrawingWriter.h"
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
    std::vector<std::string> MergedImports;
    // The item file exists but was not read whole: rewriting it would lose what was not read.
    bool ItemFileKept = false;
    int ItemFileError = NoError; // what stopped its reading, if a failure did
    // The first merged import that could not be deleted (it is safe in the item file, but
    // would be merged again next run), and why.
    std::string UndeletedImport = {};
    int DeleteError = NoError;
    // The first import that is there but could not be read whole; it stays for a later run.
    std::string UnreadImport = {};
    int UnreadError = NoError;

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

// A scanned kind reads only the wanted record, found by counting lines that hold "END".
void ReadWantedRecord(ItemLoad& load) {
    if (load.Item < 0) return; // an item before the store has no slot and no record
    if (load.Item > 0 && SkipEndLines(load.Files, DrawingFileNumber, load.Item)) return;
    if (load.Item >= DrawingSlots) return; // an item beyond the store has no slot
    ReadRecordIntoSlot(load, load.Item);
}

// The first load reads every record. A bad one is passed over at its end marker, so that the
// records after it still load; the file is then kept as it is.
void ReadAllRecords(ItemLoad& load) {
    SequentialFiles& files = load.Files;
    for (int record = 0; record < DrawingSlots && !files.AtEnd(DrawingFileNumber); ++record) {
        const int error = ReadRecordIntoSlot(load, record);
        if (error == NoError) continue;
        load.KeepItemFile(error);
        int strayItems = 0;
        if (SkipToEndMarker(files, DrawingFileNumber, strayItems)) return;
    }
    if (!files.AtEnd(DrawingFileNumber)) load.KeepItemFile(SubscriptOutOfRange); // an 11th
    if (load.ErrorCount != 0) load.KeepItemFile(NoError); // stray items would not be written
}

void LoadItemFile(ItemLoad& load) {
    const int openError = load.Files.Open(DrawingFileNumber, load.FileName(), FileMode::Input);
    if (openError == FileNotFound) return; // nothing there to lose
    if (openError) {
        load.KeepItemFile(openError);
        return;
    }
    std::string header; // an empty file has none and holds nothing to lose
    if (!load.Files.ReadLine(DrawingFileNumber, header)) {
        if (load.Scanned())
            ReadWantedRecord(load);
        else
            ReadAllRecords(load);
    }
    load.Files.Close(DrawingFileNumber);
}

// Only an import read whole to its end marker is merged: one cut short or damaged would put
// what was read of it over a good drawing. It stays, unmerged, and the player is told.
void MergeImportFiles(ItemLoad& load) {
    for (int digit = 0; digit < DrawingSlots; ++digit) {
        load.ErrorCount = 0;
        const std::string fileName = ImportFileName(load.Code, digit);
        const ImportRecord import = ReadImportFile(load.Files, DrawingFileNumber, fileName);
        if (import.Error) {
            if (import.Error != FileNotFound && load.UnreadError == NoError) {
                load.UnreadImport = fileName;
                load.UnreadError = import.Error;
            }
            continue;
        }
        StoreImportRecord(load.State, digit, import);
        load.ErrorCount = import.StrayItems;
        ++load.ImportCount;
        load.MergedImports.push_back(fileName);
    }
}

// Returns the first error of the rewrite; the old file stays until the new one is complete,
// and the imports until the new one is on the disk.
int RewriteItemFile(ItemLoad& load, const std::string& headerLine) {
    SequentialFiles& files = load.Files;
    const std::string text = FormatItemDrawingFile(load.State, headerLine);
    if (int error = files.Open(DrawingFileNumber, load.FileName(), FileMode::Output)) return error;
    const int writeError = files.Write(DrawingFileNumber, text);
    const int closeError = files.Close(DrawingFileNumber);
    if (writeError || closeError) return writeError ? writeError : closeError;
    for (const std::string& merged : load.MergedImports) {
        const int error = files.Delete(merged);
        if (error == NoError || error == FileNotFound || load.DeleteError != NoError) continue;
        load.UndeletedImport = merged;
        load.DeleteError = error;
    }
    return NoError;
}

} // namespace

// The message for a load that met trouble; empty when it did not.
std::string TroubleMessage(const ItemLoad& load, int rewriteError) {
    const std::string file = load.FileName();
    const std::string kept = load.ImportCount > 0 ? " - imports kept" : "";
    if (load.ItemFileKept) {
        const std::string cause =
            load.ItemFileError ? ": " + ErrorReport(load.ItemFileError) : std::string();
        return "< Error reading " + file + cause + kept + "! >";
    }
    if (rewriteError)
        return "< " + file + " not saved: " + ErrorReport(rewriteError) + kept + "! >";
    if (load.UnreadError)
        return "< Error reading " + load.UnreadImport + ": " + ErrorReport(load.UnreadError) +
               "! >";
    if (load.ErrorCount != 0) return "< Error finding or reading " + file + "! >";
    if (load.DeleteError)
        return "< " + load.UndeletedImport +
               " saved, not deleted: " + ErrorReport(load.DeleteError) + "! >";
    return {};
}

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
    ItemLoad load{state, services.Files, std::string(code), kind, item, 1, 0, 0, {}};
    LoadItemFile(load);
    const bool firstLoad = !load.Scanned();
    if (firstLoad) MergeImportFiles(load);
    int rewriteError = NoError;
    if (load.ImportCount > 0) {
        // The merged store decides the status, whether or not it reaches the disk.
        if (load.Item >= 0 && load.Item < DrawingSlots)
            load.NoteStatus(load.Item, load.Slot(load.Item)[0][0]);
        if (!load.ItemFileKept) rewriteError = RewriteItemFile(load, headerLine);
    }
    // While anything is held back the kind counts as unscanned, so every load shows the
    // imports and tries the merge again.
    if (firstLoad && !load.ItemFileKept && rewriteError == NoError)
        state.KindScanned[static_cast<std::size_t>(kind)] = true;
    ToggleWaitNotice(state, services, noticeFlag);
    const std::string message = TroubleMessage(load, rewriteError);
    if (!message.empty()) state.MessageText = message;
    return load.Status;
}

} // namespace garmentia
