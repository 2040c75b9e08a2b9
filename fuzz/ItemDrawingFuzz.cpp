// An item drawing file as the game meets it: loaded for an item the input picks (the first
// load reads every record and rewrites the file), replayed from the store, loaded again now
// that the kind is scanned. A rewrite must read back as the store it was written from.
#include <algorithm>
#include <string>

#include "FuzzRig.h"
#include "drawing/DrawingEngine.h"
#include "drawing/files/LoadItemDrawing.h"
#include "shell/GameState.h"

using namespace garmentia;

namespace {

constexpr const char* ItemFile = "PURSES.DWG";
constexpr int PursesKind = 1;
const std::string Header = "Fuzz header";

// Items from -1 to 11: callers pass 0-9, but nothing may break outside that.
int PickItem(const std::uint8_t* data, std::size_t size, std::size_t at) {
    return size > at ? data[at] % 13 - 1 : 0;
}

void LoadAndReplay(FuzzRig& rig, int item) {
    GameState& state = rig.state;
    LoadItemDrawing(state, rig.services, PursesKind, item, Header);
    ResetDrawingState(state);
    state.FigureX = 158;
    const auto slot = static_cast<std::size_t>(std::clamp(item, 0, DrawingSlots - 1));
    ReplayStoredDrawing(state, rig.services, state.DrawingStore[slot]);
}

void CheckRewriteReadsBack(const FuzzRig& rig, const std::string& original) {
    const auto rewritten = rig.files.Contents(ItemFile);
    if (!rewritten || *rewritten == original || !rig.state.MessageText.empty()) return;
    FuzzRig again;
    again.files.Files[ItemFile] = *rewritten;
    LoadItemDrawing(again.state, again.services, PursesKind, 0, Header);
    if (!again.state.MessageText.empty()) Broken("a rewritten file loads without trouble");
    if (again.state.DrawingStore != rig.state.DrawingStore ||
        again.state.SlotNames != rig.state.SlotNames)
        Broken("a rewritten file reads back as the store it was written from");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = InputText(data, size);
    FuzzRig rig;
    rig.files.Files[ItemFile] = input;
    LoadAndReplay(rig, PickItem(data, size, 0));
    CheckRewriteReadsBack(rig, input);
    LoadAndReplay(rig, PickItem(data, size, 1));
    return 0;
}
