// The merge of import files into an item drawing file: the input's pieces (cut at 0xFF) are
// the item file and then imports for digits 4, 5, ... 9, 0, ... 3. Whatever they hold, an
// import is deleted only when the item file was rewritten, and the merged store replays.
#include <string>
#include <vector>

#include "FuzzRig.h"
#include "drawing/ClothingKinds.h"
#include "drawing/DrawingEngine.h"
#include "drawing/LoadItemDrawing.h"
#include "shell/GameState.h"

using namespace garmentia;

namespace {

constexpr const char* ItemFile = "PURSES.DWG";
constexpr int PursesKind = 1;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> pieces = InputPieces(InputText(data, size));
    FuzzRig rig;
    GameState& state = rig.state;
    rig.files.Files[ItemFile] = pieces[0];
    std::vector<std::string> imports;
    for (std::size_t piece = 1; piece < pieces.size() && piece <= DrawingSlots; ++piece) {
        const int digit = static_cast<int>(piece + 3) % DrawingSlots;
        imports.push_back(ImportFileName(KindFileCode(PursesKind), digit));
        rig.files.Files[imports.back()] = pieces[piece];
    }
    LoadItemDrawing(state, rig.services, PursesKind, 4, "Fuzz header");
    const bool rewritten = rig.files.WriteAttempts > 0; // no write is made to fail here
    for (const std::string& name : imports)
        if (!rig.files.Has(name) && !rewritten)
            Broken("an import is deleted only once the item file holds it");
    for (const DrawingSlot& slot : state.DrawingStore) {
        ResetDrawingState(state);
        state.FigureX = 158;
        ReplayStoredDrawing(state, rig.services, slot);
    }
    return 0;
}
