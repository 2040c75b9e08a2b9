// The merge of import files into an item drawing file: the input's pieces (cut at 0xFF) are
// the item file and then imports for digits 4, 5, ... 9, 0, ... 3. Whatever they hold, an
// import is deleted only when the item file was rewritten and the import was one whole
// record; a file is rewritten only when every record of the old one was read to its end
// marker, and then every record of it is the old record as read (damaged items left out)
// or a whole import that was then deleted, and the game can read it back; an import that
// stays undeleted without being merged is reported; and the merged store replays.
#include <algorithm>
#include <string>
#include <vector>

#include "FuzzRig.h"
#include "drawing/ClothingKinds.h"
#include "drawing/DrawingEngine.h"
#include "drawing/files/DrawingRecordReader.h"
#include "drawing/files/ItemDrawingWriter.h"
#include "drawing/files/LoadItemDrawing.h"
#include "shell/GameState.h"

using namespace garmentia;

namespace {

constexpr const char* ItemFile = "PURSES.DWG";
constexpr int PursesKind = 1;
constexpr int FileNumber = 1;
const std::string Header = "Fuzz header";

struct Import {
    std::string Name;
    int Digit;
};

// The old file's records as the game reads them, each passed over to its end marker where
// it is damaged. False when a reading stopped before an end marker, or a record could not
// be held, which a rewrite would have lost.
bool ReadToEveryEndMarker(FuzzRig& reference) {
    GameState& state = reference.state;
    SequentialFiles& files = reference.services.Files;
    const std::string old = reference.files.Contents(ItemFile).value_or("");
    if (old.empty() || old == "\x1a") return true; // no header line: nothing to lose
    if (files.Open(FileNumber, ItemFile, FileMode::Input)) return false;
    std::string header;
    int record = 0, errors = 0;
    bool whole = files.ReadLine(FileNumber, header) == NoError;
    for (; whole && !files.AtEnd(FileNumber); ++record) {
        if (record == DrawingSlots) {
            whole = false; // an eleventh record
            break;
        }
        RecordLine line;
        auto& slot = state.DrawingStore[static_cast<std::size_t>(record)];
        auto& name = state.SlotNames[static_cast<std::size_t>(record)];
        const int error = ReadItemRecord(state, files, FileNumber, slot, name, line, errors);
        if (error == SubscriptOutOfRange || (error && SkipToEndMarker(files, FileNumber, errors)))
            whole = false;
    }
    files.Close(FileNumber);
    int endMarkers = 0;
    return whole && !CountEndMarkers(files, FileNumber, ItemFile, endMarkers) &&
           endMarkers == record;
}

// The store a rewrite may hold: the old file's records, each replaced by the import of its
// digit if that import was deleted, which it may only be when it was one whole record.
// False when the old file was not read to every end marker.
bool ExpectedStore(FuzzRig& reference, const std::vector<Import>& imports,
                   const FailingFileLayer& after) {
    if (!ReadToEveryEndMarker(reference)) return false;
    for (const Import& import : imports) {
        if (after.Has(import.Name)) continue;
        const ImportRecord record =
            ReadImportFile(reference.services.Files, FileNumber, import.Name);
        const int count = record.Line.PairCount;
        const DrawingPair last = record.Slot[static_cast<std::size_t>(std::max(count + 1, 1))];
        if (record.Error || count < 0 || last[0] != TerminatorCoordinate ||
            last[1] != TerminatorCoordinate || record.StrayItems || record.MoreAfterEnd ||
            record.Name.size() > LongestRecordName)
            Broken("only an import that is one whole record is deleted");
        StoreImportRecord(reference.state, import.Digit, record);
    }
    return true;
}

void CheckRewrite(FuzzRig& rig, FuzzRig& reference, const std::vector<Import>& imports) {
    const bool rewritten = rig.files.WriteAttempts > 0; // no write is made to fail here
    for (const Import& import : imports)
        if (!rig.files.Has(import.Name) && !rewritten)
            Broken("an import is deleted only once the item file holds it");
    if (!rewritten) return;
    if (!ExpectedStore(reference, imports, rig.files))
        Broken("an item file not read to every end marker is not rewritten");
    if (rig.files.Contents(ItemFile).value_or("").size() > LargestFileBytes)
        Broken("a rewritten file can be read back");
    // The extents and the sound setting are the file's, written into every record alike.
    reference.state.ExtentX = rig.state.ExtentX;
    reference.state.ExtentY = rig.state.ExtentY;
    reference.state.SoundLevel = rig.state.SoundLevel;
    if (rig.files.Contents(ItemFile) != FormatItemDrawingFile(reference.state, Header))
        Broken("each rewritten record is the old one or a complete import then deleted");
}

void CheckKeptImportsAreReported(const FuzzRig& rig, const std::vector<Import>& imports) {
    for (const Import& import : imports) {
        if (!rig.files.Has(import.Name)) continue;
        if (rig.state.MessageText.empty()) Broken("an import left in place is reported");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> pieces = InputPieces(InputText(data, size));
    FuzzRig rig, reference;
    GameState& state = rig.state;
    rig.files.Files[ItemFile] = pieces[0];
    reference.files.Files[ItemFile] = pieces[0];
    std::vector<Import> imports;
    for (std::size_t piece = 1; piece < pieces.size() && piece <= DrawingSlots; ++piece) {
        const int digit = static_cast<int>(piece + 3) % DrawingSlots;
        imports.push_back({ImportFileName(KindFileCode(PursesKind), digit), digit});
        rig.files.Files[imports.back().Name] = pieces[piece];
        reference.files.Files[imports.back().Name] = pieces[piece];
    }
    LoadItemDrawing(state, rig.services, PursesKind, 4, Header);
    CheckRewrite(rig, reference, imports);
    CheckKeptImportsAreReported(rig, imports);
    for (const DrawingSlot& slot : state.DrawingStore) {
        ResetDrawingState(state);
        state.FigureX = 158;
        ReplayStoredDrawing(state, rig.services, slot);
    }
    return 0;
}
