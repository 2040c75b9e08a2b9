// A palette file named in the palette dialog: the player types its name and the file holds
// any bytes. The dialog either applies the table it read or leaves its message, and the
// display never takes colours it cannot show.
#include <algorithm>
#include <string>

#include "FuzzRig.h"
#include "library/Palettes.h"
#include "shell/GameState.h"

using namespace garmentia;

namespace {

constexpr const char* TypedName = "fuzz\r";
constexpr int DialogRow = 20, DialogColumn = 10;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzRig rig;
    GameState& state = rig.state;
    rig.files.Files[PaletteFileName("fuzz")] = InputText(data, size);
    for (const char* key = TypedName; *key != '\0'; ++key)
        rig.services.Keys.PushCharacter(*key);
    const auto before = rig.services.Screen.Palette();
    SelectPalette(state, rig.services, 0, state.PaletteMap, DialogRow, DialogColumn);
    const auto& shown = rig.services.Screen.Palette();
    if (std::any_of(shown.begin(), shown.end(),
                    [](int colour) { return colour < 0 || colour > 63; }))
        Broken("the display shows only colours 0-63");
    if (state.MessageText.empty() &&
        !std::equal(shown.begin(), shown.end(), state.PaletteMap.begin()))
        Broken("a palette read without a message is the one shown");
    if (!state.MessageText.empty() && shown != before)
        Broken("a palette with a message leaves the display as it was");
    return 0;
}
