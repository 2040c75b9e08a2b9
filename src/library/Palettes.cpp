/*
 * Fills a palette table from a built-in set or from a file the player names, then hands it to the
 * display. SelectPalette drives this: it empties MessageText, lets the chosen mode change the
 * table, and applies the table if no message has appeared since. MessageText is thus also how the
 * dialog tells its caller that the file could not be read.
 */
#include "library/Palettes.h"

#include <algorithm>

#include "library/TextLines.h"
#include "platform/Capitals.h"
#include "platform/Errors.h"

namespace garmentia {
namespace {

constexpr std::array<std::array<int, 16>, 4> BuiltInPalettes{{
    {0, 1, 2, 3, 4, 5, 20, 7, 56, 9, 18, 27, 36, 45, 54, 63},
    {0, 2, 1, 5, 11, 4, 20, 7, 56, 18, 25, 45, 36, 38, 54, 63},
    {0, 56, 24, 48, 35, 4, 20, 7, 2, 18, 25, 45, 36, 38, 54, 63},
    {0, 1, 2, 3, 4, 8, 20, 7, 56, 9, 18, 27, 36, 38, 54, 63},
}};

constexpr std::string_view DialogPrompt = " Enter Palette Number or Name                ";
// The wording takes 29 characters and the rest is blank. The answer is read 30 columns on, so one
// blank precedes it and 15 coloured blanks are left for typing.
static_assert(DialogPrompt.size() == 45);
constexpr float DialogScheme = 2.0f;
// The dialog owns this file number for the moment it reads; nothing else in the game
// opens a file while the palette dialog is up.
constexpr int PaletteFileNumber = 15;

// Reads up to 16 numbers in order, stopping at the first that fails so the entries not
// read keep their values. Returns the first error number, or 0.
int ReadPaletteFile(ScreenServices& services, const std::string& name,
                    std::array<int, 17>& paletteMap) {
    // A failed open returns at once, as there is nothing to close; after a failed read the file is
    // still closed.
    int error = services.Files.Open(PaletteFileNumber, name, FileMode::Input);
    if (error != NoError) return error;
    for (std::size_t entry = 0; entry < 16 && error == NoError; ++entry)
        error = services.Files.ReadItem(PaletteFileNumber, paletteMap[entry]);
    const int closeError = services.Files.Close(PaletteFileNumber);
    // A read error outranks a close error, being the earlier of the two.
    return error != NoError ? error : closeError;
}

void RunPaletteDialog(LibraryState& state, ScreenServices& services,
                      std::array<int, 17>& paletteMap, int row, int column) {
    PlaceCursor(state, services, row, 1, services.Screen.CursorVisible());
    ClearToEndOfLine(state, services, ScreenColumns, BlankingScheme);
    PlaceCursor(state, services, row, column, true);
    SetSchemeColours(state, services, DialogScheme);
    services.Screen.Print(DialogPrompt, false);
    PlaceCursor(state, services, row, column + 30, true);
    std::string answer;
    // A failed input counts as an empty answer. That reads no file and leaves no message, so the
    // table is applied again as it stands.
    if (services.LineInput(answer) != NoError) answer.clear();
    if (!answer.empty() &&
        ReadPaletteFile(services, PaletteFileName(answer), paletteMap) != NoError)
        state.MessageText = PaletteFileNotFound;
    PlaceCursor(state, services, row, 1, false);
    ClearToEndOfLine(state, services, ScreenColumns, BlankingScheme);
}

} // namespace

bool SetDisplayPalette(ScreenServices& services, const std::array<int, 17>& paletteMap) {
    std::array<int, 16> colours{};
    // The table has 17 entries and the display takes 16; the last one is left out here, and the
    // built-in sets and palette files do not touch it either.
    std::copy_n(paletteMap.begin(), colours.size(), colours.begin());
    return services.GetBackend().SupportsPalette() &&
           services.Screen.SetPalette(colours) == NoError;
}

std::string PaletteFileName(std::string_view answer) {
    // The cut to 8 characters comes before the search for the dot, so a dot further on is not
    // seen: "springtime.txt" becomes "SPRINGTI" and then "SPRINGTI.PAL".
    const std::string name = InCapitals(answer.substr(0, 8));
    const std::size_t dot = name.find('.');
    if (dot == std::string::npos) return name + ".PAL";
    return name.substr(0, dot + 1) + "PAL";
}

void SelectPalette(LibraryState& state, ScreenServices& services, int mode,
                   std::array<int, 17>& paletteMap, int row, int column) {
    state.MessageText.clear();
    if (mode == 0) {
        RunPaletteDialog(state, services, paletteMap, row, column);
    } else if (mode >= 1 && mode <= 4) {
        // Modes count from 1 and the table from 0, so mode 1 takes the first set.
        const auto& palette = BuiltInPalettes[static_cast<std::size_t>(mode - 1)];
        std::copy(palette.begin(), palette.end(), paletteMap.begin());
    }
    if (state.MessageText.empty() && !SetDisplayPalette(services, paletteMap))
        state.MessageText = PaletteNotSupported;
}

} // namespace garmentia
