// The merge of import files into an item drawing file: the input's pieces (cut at 0xFF) are
// the item file and then imports for digits 4, 5, ... 9, 0, ... 3. Whatever they hold, an
// import is deleted only when the item file was rewritten, every record of a rewritten file
// is the item file's old record or a complete import that was then deleted, an import that
// stays undeleted without being merged is reported, and the merged store replays.
#include <string>
#include <vector>

#include "FuzzRig.h"
#include "drawing/ClothingKinds.h"
#include "drawing/DrawingEngine.h"
#include "drawing/DrawingRecordReader.h"
#include "drawing/ItemDrawingWriter.h"
#include "drawing/LoadItemDrawing.h"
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

// The store a rewrite may hold: the old file's records, each replaced by the import of its
// digit if that import was deleted, which it may only be when it was read whole. False when
// the old file was not read whole, which a rewrite would have lost.
bool ExpectedStore(FuzzRig& reference, const std::vector<Import>& imports,
                   const FailingFileLayer& after) {
    int strayItems = 0;
    GameState& state = reference.state;
    const int oldError = ReadItemDrawingFile(state, reference.services.Files, FileNumber, ItemFile,
                                             state.DrawingStore, state.SlotNames, strayItems);
    // An empty file has no header line and holds nothing to lose.
    const std::string old = reference.files.Contents(ItemFile).value_or("");
    const bool nothingToLose = old.empty() || old == "\x1a";
    if ((oldError && !nothingToLose) || strayItems) return false;
    for (const Import& import : imports) {
        if (after.Has(import.Name)) continue;
        const ImportRecord record =
            ReadImportFile(reference.services.Files, FileNumber, import.Name);
        if (record.Error) Broken("only an import read to its end marker is deleted");
        StoreImportRecord(state, import.Digit, record);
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
        Broken("an item file not read whole is not rewritten");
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
