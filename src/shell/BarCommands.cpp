/*
 * Turns left clicks on the command bar into the closet's letter commands. With little hands, the
 * main loop looks up the word under the pointer and runs it; a click that lands on no word goes to
 * the armed letter instead. ArmedLetter in the game state carries a word from one click to a later
 * one.
 */
#include "shell/BarCommands.h"

#include "closet/ClosetCommands.h"
#include "closet/ClosetGeometry.h"
#include "common/ErrorTrap.h"
#include "library/BarWords.h"
#include "library/KeyReader.h"

namespace garmentia {
namespace {

constexpr int ArmedColour = 14;

// The armed word in the message colour, or back in the bar's own.
void PaintBarWord(GameState& state, ScreenServices& services, char letter, int colour) {
    const BarColumns columns = BarWordColumns(CommandBar, CommandBarColumn, letter);
    if (columns.First == 0) return;
    services.Screen.SetColour(colour, -1);
    Guard(state, services.Screen.Locate(CommandBarRow, columns.First));
    // Columns count across the screen, so the bar's start is subtracted to index its text: were
    // the bar at column 3, a word on columns 8 to 12 would be 5 characters from offset 5.
    services.Screen.Print(
        CommandBar.substr(static_cast<std::size_t>(columns.First - CommandBarColumn),
                          static_cast<std::size_t>(columns.Last - columns.First + 1)),
        false);
}

// Overwrites all three key fields, so later steps of the pass see the letter and no longer the
// click.
void PressLetter(GameState& state, char letter) {
    state.CommandLetter = std::string(1, letter);
    state.KeyCode = letter;
    state.KeyLetter = letter;
}

// "C" at a point inside the open compartment, as if the pointer were there; the main loop
// puts the pointer back where it is shown.
void CloseOpenCompartment(GameState& state, ScreenServices& services) {
    // OpenCompartment is the index here, so the caller first checks that it is not 0.
    const PixelRect& area =
        CompartmentLayouts[static_cast<std::size_t>(state.OpenCompartment)].PointerArea;
    state.PointerX = (area.TopLeft.X + area.BottomRight.X) / 2;
    state.PointerY = (area.TopLeft.Y + area.BottomRight.Y) / 2;
    PressLetter(state, 'C');
    RunClosetDispatch(state, services);
}

} // namespace

char BarLetterUnderPointer(const GameState& state) {
    if (!PointerOverBar(state.PointerY)) return '\0';
    return BarWordAt(CommandBar, CommandBarColumn, state.PointerX);
}

bool RunBarWord(GameState& state, ScreenServices& services, char letter) {
    // At most one word is armed: the old one goes dark and is forgotten first, so clicking a
    // second word replaces it.
    if (state.ArmedLetter != '\0')
        PaintBarWord(state, services, state.ArmedLetter, state.ColourSchemes[0].Foreground);
    state.ArmedLetter = '\0';
    if (letter == 'A') {
        PressLetter(state, letter);
        return false;
    }
    if (letter == 'C' && state.OpenCompartment != 0) {
        CloseOpenCompartment(state, services);
    } else {
        state.ArmedLetter = letter;
        PaintBarWord(state, services, letter, ArmedColour);
    }
    return true;
}

void TakeArmedLetter(GameState& state, ScreenServices& services) {
    if (state.ArmedLetter == '\0' || !IsLeftClick(state.KeyCode, state.KeyLetter)) return;
    PaintBarWord(state, services, state.ArmedLetter, state.ColourSchemes[0].Foreground);
    // The pointer stays put, so the letter acts where the click fell.
    PressLetter(state, state.ArmedLetter);
    state.ArmedLetter = '\0';
}

} // namespace garmentia
