#include "drawing/LoadItemDrawing.h"

#include <algorithm>
#include <vector>

#include "drawing/ClothingKinds.h"
#include "drawing/DrawingRecordReader.h"
#include "drawing/ItemDrawingWriter.h"
#include "platform/Errors.h"
#include "platform/ScreenServices.h"
#include "shell/WaitNotice.h"

namespace garmentia {
namespace {

constexpr int DrawingFileNumber = 1;

struct ItemLoad {
    GameState& State;
    SequentialFiles& Files;
    std::string Code;
    int Kind;
    int Item;
    int& Status;
    int ErrorCount = 0;
    int ImportCount = 0;
    std::vector<std::string> MergedImports;

    bool Scanned() const { return State.KindScanned[static_cast<std::size_t>(Kind)]; }
    DrawingSlot& Slot(int index) { return State.DrawingStore[static_cast<std::size_t>(index)]; }

    // A slot that holds the wanted item decides the status.
    void NoteStatus(int slot, int pairCount) {
        if (slot != Item) return;
        if (pairCount > 1)
            Status = 0;
        else
            ++Status;
    }
};

int ReadItemRecords(ItemLoad& load) {
    SequentialFiles& files = load.Files;
    int record = 0;
    if (load.Item > 0 && load.Scanned()) {
        if (int error = SkipEndLines(files, DrawingFileNumber, load.Item)) return error;
        record = load.Item;
    }
    if (record >= DrawingSlots) return NoError; // an item beyond the store has no slot
    for (;;) {
        RecordLine line;
        if (int error = ReadItemRecord(load.State, files, DrawingFileNumber, load.Slot(record),
                                       load.State.SlotNames[static_cast<std::size_t>(record)], line,
                                       load.ErrorCount))
            return error;
        load.NoteStatus(record, line.PairCount);
        if (record == load.Item && load.Scanned()) return NoError;
        ++record;
        if (files.AtEnd(DrawingFileNumber) || record >= DrawingSlots) return NoError;
    }
}

void LoadItemFile(ItemLoad& load) {
    if (load.Files.Open(DrawingFileNumber, ItemDrawingFileName(load.Code), FileMode::Input)) return;
    std::string header;
    if (!load.Files.ReadLine(DrawingFileNumber, header)) ReadItemRecords(load);
    load.Files.Close(DrawingFileNumber);
}

// Reads an open import file into slot `digit`; 0 when it was read to its end marker.
int ReadImport(ItemLoad& load, int digit, const std::string& fileName) {
    SequentialFiles& files = load.Files;
    std::string header;
    RecordLine line;
    if (int error = files.ReadItem(DrawingFileNumber, header)) return error;
    if (int error = ReadRecordLine(files, DrawingFileNumber, line)) return error;
    DrawingSlot& slot = load.Slot(digit);
    slot = DrawingSlot{};
    StoreRecordLine(load.State, slot, line);
    load.State.SlotNames[static_cast<std::size_t>(digit)] =
        line.Name == UnnamedRecord ? fileName : line.Name;
    ++load.ImportCount;
    const int pairs = std::max(line.PairCount + 1, 1);
    if (int error = ReadRecordPairs(files, DrawingFileNumber, slot, pairs)) return error;
    return SkipToEndMarker(files, DrawingFileNumber, load.ErrorCount);
}

// Import files are only deleted once the rewrite that holds them is safely in place.
void MergeImportFiles(ItemLoad& load) {
    for (int digit = 0; digit < DrawingSlots; ++digit) {
        load.ErrorCount = 0;
        const std::string fileName = ImportFileName(load.Code, digit);
        if (load.Files.Open(DrawingFileNumber, fileName, FileMode::Input)) continue;
        const int error = ReadImport(load, digit, fileName);
        load.Files.Close(DrawingFileNumber);
        if (!error) load.MergedImports.push_back(fileName);
    }
    load.State.KindScanned[static_cast<std::size_t>(load.Kind)] = true;
}

// Returns the first error of the rewrite; the old file stays until the new one is complete.
int RewriteItemFile(ItemLoad& load, const std::string& headerLine) {
    for (int slot = 0; slot < DrawingSlots; ++slot)
        load.NoteStatus(slot, load.Slot(slot)[0][0]);
    SequentialFiles& files = load.Files;
    const std::string text = FormatItemDrawingFile(load.State, headerLine);
    if (int error = files.Open(DrawingFileNumber, ItemDrawingFileName(load.Code), FileMode::Output))
        return error;
    const int writeError = files.Write(DrawingFileNumber, text);
    const int closeError = files.Close(DrawingFileNumber);
    if (writeError || closeError) return writeError ? writeError : closeError;
    for (const std::string& merged : load.MergedImports)
        files.Delete(merged);
    return NoError;
}

} // namespace

void LoadItemDrawing(GameState& state, ScreenServices& services, int& kind, int& item,
                     std::string& headerLine, int& status) {
    for (DrawingSlot& slot : state.DrawingStore)
        slot = DrawingSlot{};
    for (std::string& name : state.SlotNames)
        name.clear();
    status = 1;
    const std::string_view code = KindFileCode(kind);
    if (code.empty()) return;
    int noticeFlag = 0;
    ToggleWaitNotice(state, services, noticeFlag);
    ItemLoad load{state, services.Files, std::string(code), kind, item, status, 0, 0, {}};
    LoadItemFile(load);
    if (!load.Scanned()) MergeImportFiles(load);
    int rewriteError = 0;
    if (load.ImportCount > 0) rewriteError = RewriteItemFile(load, headerLine);
    ToggleWaitNotice(state, services, noticeFlag);
    if (load.ErrorCount != 0 || rewriteError != 0)
        state.MessageText = "< Error finding or reading " + load.Code + ".DWG! >";
}

} // namespace garmentia
