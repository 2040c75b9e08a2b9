#include "shell/ExitGame.h"

#include <string>

#include "common/ErrorTrap.h"
#include "common/PrintAt.h"
#include "library/Messages.h"
#include "library/MusicEffects.h"
#include "library/MusicTune.h"
#include "library/Palettes.h"
#include "library/Timing.h"
#include "platform/Errors.h"

namespace garmentia {
namespace {

constexpr int ErrorMessageRow = 20;
constexpr float ErrorMessageScheme = 5.0f;
constexpr int ClosingTuneNotes = 15;

// The alert plays at full level whatever the sound setting: an error is always heard.
void ShowErrorMessage(GameState& state, ScreenServices& services) {
    state.KeyLetter = ShowMessage(state, services, ScreenColumns, state.MessageText,
                                  ErrorMessageRow, SoundOnLevel, ErrorMessageScheme);
    Delay(services, 4_sec);
}

// "Thanks for playing" on 40 columns, a last phrase of music and the name box.
void ShowClosingScreen(GameState& state, ScreenServices& services) {
    Guard(state, services.Screen.SetTextGrid(40, services.Screen.TextRows()));
    SetDisplayPalette(services, state.PaletteMap);
    services.Screen.SetColour(14, 6);
    services.Screen.Clear();
    state.MusicPrefix = BackgroundMusicPrefix;
    PlayRandomTune(state, services, state.SoundLevel, ClosingTuneNotes, state.MusicPrefix,
                   MusicTempo);
    services.Screen.SetCursorVisible(false); // the words stand alone, with no cursor after them
    PrintAt(state, services, {5, 12}, "Thanks for playing", false);
    services.Screen.SetColour(13, 2);
    PrintAt(state, services, {10, 12}, std::string(18, ' '), true);
    PrintAt(state, services, {11, 12}, "    Garmentia     ", true);
    PrintAt(state, services, {12, 12}, std::string(18, ' '), true);
    Delay(services, 4_sec);
}

} // namespace

// Every step runs with the error trap on, so nothing inside the exit can stop it.
void ExitGame(GameState& state, ScreenServices& services) {
    const ErrorTrap trap(state);
    Guard(state, services.Screen.SetTextMode(Display::WideTextColumns, 0, 0));
    Guard(state, services.Screen.SetTextGrid(Display::WideTextColumns, Display::PlainTextRows));
    services.Screen.SetColour(state.ColourSchemes[0].Foreground, state.ColourSchemes[0].Background);
    services.Screen.Clear();
    const bool failed = state.ErrorCode != 0;
    // A failure that left no message is still reported in words on the terminal.
    const std::string report =
        state.MessageText.empty() ? ErrorReport(state.ErrorCode) : state.MessageText;
    if (failed) {
        ShowErrorMessage(state, services);
    } else if (state.KeyCode == EscKey && state.PointerX == 0 && state.PointerY == 0) {
        AlertSound(state, services, SoundOnLevel);
    } else {
        ShowClosingScreen(state, services);
    }
    services.Screen.SetColour(7, 0);
    Guard(state, services.Screen.SetTextGrid(Display::WideTextColumns, Display::PlainTextRows));
    throw GameEnded(failed ? 1 : 0, failed ? report : "");
}

} // namespace garmentia
