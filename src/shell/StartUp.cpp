#include "shell/StartUp.h"

#include <cmath>

#include "closet/ClosetData.h"
#include "closet/DrawCloset.h"
#include "common/ErrorTrap.h"
#include "common/PrintAt.h"
#include "common/WaitNotice.h"
#include "drawing/DrawStoredItem.h"
#include "drawing/DrawingEngine.h"
#include "drawing/StageFigures.h"
#include "drawing/files/TileStrings.h"
#include "input/MouseDriver.h"
#include "input/PointerBounds.h"
#include "input/PointerImages.h"
#include "library/KeyReader.h"
#include "library/MusicTune.h"
#include "library/Palettes.h"
#include "library/Timing.h"
#include "platform/Capitals.h"
#include "platform/Errors.h"
#include "shell/ExitGame.h"
#include "shell/MusicRefill.h"

namespace garmentia {
namespace {

// Given to SetMusicEvent as the mark for calling MusicRefill, which asks for 8 notes at a time,
// more than this mark.
constexpr int MusicLowThresholdNotes = 5;
constexpr int AnswerPhraseNotes = 16;
constexpr int CreditsColumn = 2;
constexpr int QuestionRow = 39, QuestionColumn = 35;

// "QUIET" anywhere on the command line, in any case and even inside a longer word, starts
// the game silent; so does the player's last choice of no sound, where one was kept.
void ReadSoundSetting(GameState& state, ScreenServices& services) {
    const std::string words = InCapitals(services.CommandLine());
    const bool quiet =
        words.find("QUIET") != std::string::npos || services.SoundChoice == std::optional(false);
    state.SoundLevel = quiet ? 0.0f : SoundOnLevel;
}

// Background music for the title and credits: one phrase now, more whenever it runs low.
void StartTitleMusic(GameState& state, ScreenServices& services) {
    // A silent start sets up neither the event nor its handler, so no refill can run during the
    // credits.
    if (state.SoundLevel == 0.0f) return;
    // Switched on before the first refill, because MusicRefill itself switches the event off when
    // the level is below 1.
    services.MusicEventOn();
    MusicRefill(state, services);
    // The handler keeps references, so `state` and `services` must outlive every call it may still
    // get.
    Guard(state, services.SetMusicEvent(MusicLowThresholdNotes,
                                        [&state, &services] { MusicRefill(state, services); }));
}

void ShowTitleLine(GameState& state, ScreenServices& services) {
    Guard(state, services.Screen.SetTextMode(services.Screen.TextColumns(), 0, 0));
    services.Screen.Clear();
    services.Randomize(std::fmod(std::nearbyint(services.Clock()), 1000.0));
    int counter = 0;
    PaceWait(state, services, ScreenColumns, 0_sec, counter);
    services.Screen.SetColour(14, 1);
    PrintAt(state, services, {5, 5}, "  " + TitleText + "  ", true);
}

void LoadDataFiles(GameState& state, ScreenServices& services) {
    ResetDrawingState(state);
    if (!ReadClosetData(state, services)) ExitGame(state, services);
    std::string folder, name(TileFileName);
    LoadTileStrings(state, services, folder, name);
    // Set after the files are read, so these two colours stand whatever the reading left there.
    // RunClosetPhase prints the command bar in the foreground of scheme 0.
    state.ColourSchemes[0].Foreground = 7;
    state.ColourSchemes[10].Foreground = 15;
}

// The 640x350 screen on page 0. With the trap on, whatever the display cannot do lands in
// ErrorCode and every other part of the set-up is still tried.
void SetUpGraphics(GameState& state, ScreenServices& services) {
    const ErrorTrap trap(state);
    Guard(state, services.Screen.SetGraphicsMode(state.VisiblePage, state.VisiblePage));
    Guard(state, services.Screen.SetTextGrid(ScreenColumns, ScreenRows));
    services.Screen.ResetViewport();
    services.Screen.ResetTextWindow();
    if (!SetDisplayPalette(services, state.PaletteMap)) Guard(state, IllegalFunctionCall);
    if (state.ErrorCode != 0) ExitGame(state, services);
}

void ShowCredits(GameState& state, ScreenServices& services) {
    services.Screen.Box({0, 0}, Display::LastPoint, 15);
    state.ActiveItem = 0;
    state.ActiveKind = 0;
    DrawStoredItem(state, services, state.ActiveKind, state.ActiveItem);
    services.Screen.SetColour(7, -1);
    PrintAt(state, services, {37, CreditsColumn}, TitleText.substr(0, 24), true);
    PrintAt(state, services, {38, CreditsColumn}, MakerNotice, true);
    PrintAt(state, services, {40, CreditsColumn}, MakerName, true);
    PrintAt(state, services, {41, CreditsColumn}, MakerStreet, true);
    PrintAt(state, services, {42, CreditsColumn}, MakerTown, true);
    state.MousePresent = MouseInit(state, services, state.MousePresent);
    if (state.MousePresent != 0) {
        services.Screen.SetColour(10, 0);
        PrintAt(state, services, {42, 66}, "Mouse Active", false);
    }
}

// Little hands: a child who cannot read the question answers it with whatever comes first,
// a key, a click or a tap (space too), and that means the player's last choice (yes when
// none was kept) unless it is the Y or N key or the right button (no); Esc and both
// buttons still leave.
void AnswerWithAnyKey(GameState& state, ScreenServices& services) {
    ShowYesNoPrompt(state, services, false);
    // An Enter answers with the letter last read.
    const KeyPress key = WaitForAnyKey(state, services, {"", state.KeyCode, state.KeyLetter, 0});
    state.KeyCode = key.Code;
    state.KeyLetter = key.Upper;
    const bool oneByte = state.KeyCode < 256;
    const bool letter = oneByte && state.KeyCode != EscKey;
    const bool keptOff = services.SoundChoice == std::optional(false);
    // A left click reads as "Y" too: only the key itself says yes against a kept "off".
    const bool yesKey = state.KeyCode == 'Y' || state.KeyCode == 'y';
    const bool no = letter && (state.KeyLetter == 'N' || (keptOff && !yesKey));
    state.CommandLetter = no ? "N" : "Y";
    if (oneByte && state.KeyCode > EscKey) services.Screen.Print(state.CommandLetter, false);
}

void AskSoundByKey(GameState& state, ScreenServices& services) {
    const YesNoAnswer reply = AskYesNo(state, services, state.CommandLetter, state.KeyLetter);
    state.CommandLetter = reply.Answer;
    state.KeyLetter = reply.Key.Upper;
    state.KeyCode = reply.Key.Code;
}

// Everything but "N" means yes; Esc (or both buttons) leaves once the answer is applied.
void AskSoundQuestion(GameState& state, ScreenServices& services) {
    state.PointerX = 0;
    state.PointerY = 0;
    services.Screen.SetColour(7, -1);
    PrintAt(state, services, {CommandBarRow, 30}, "[Press <Esc> to quit]", false);
    services.Screen.SetColour(14, -1);
    PrintAt(state, services, {QuestionRow, QuestionColumn}, "Do you want the sound on", false);
    if (services.PlaysLittleHands())
        AnswerWithAnyKey(state, services);
    else
        AskSoundByKey(state, services);
    if (state.CommandLetter == "N") {
        state.SoundLevel = 0.0f;
        services.MusicEventOff();
    } else {
        state.SoundLevel = SoundOnLevel;
        PlayRandomTune(state, services, state.SoundLevel, AnswerPhraseNotes, state.MusicPrefix,
                       MusicTempo);
        state.MusicPrefix = BackgroundMusicPrefix;
    }
    services.NoteSoundChoice(state.SoundLevel != 0.0f);
    if (state.KeyCode == EscKey) {
        state.ErrorCode = 0;
        ExitGame(state, services);
    }
    PrintAt(state, services, {QuestionRow, QuestionColumn}, std::string(40, ' '), false);
}

void PlacePointerForCloset(GameState& state, ScreenServices& services) {
    // Set before the mouse check, so a game played by keys alone starts from the same place. The
    // shown position is kept equal to the real one.
    state.PointerX = state.PointerShownX = ClosetPointerX;
    state.PointerY = state.PointerShownY = ClosetPointerY;
    if (state.MousePresent == 0) return;
    MouseSetPosition(state, services, ClosetPointerX, ClosetPointerY);
    MouseBorder(state, services, PointerTop, PointerLeft, PointerBottom, PointerRight);
    // The main loop draws and removes the pointer itself, so the driver's own stays hidden.
    MouseHide(state, services);
}

} // namespace

void RunTitlePhase(GameState& state, ScreenServices& services) {
    SelectPalette(state, services, 1, state.PaletteMap, 24, 1);
    ReadSoundSetting(state, services);
    ShowTitleLine(state, services);
    StartTitleMusic(state, services);
    LoadDataFiles(state, services);
    int counter = 0;
    PaceWait(state, services, ScreenColumns, 3_sec, counter);
}

void RunCreditsPhase(GameState& state, ScreenServices& services) {
    SetUpGraphics(state, services);
    SetUpPointerImages(state, services);
    ShowCredits(state, services);
    Delay(services, 1_sec);
    int counter = 0;
    PaceWait(state, services, ScreenColumns, 6_sec, counter);
    AskSoundQuestion(state, services);
}

// The credits stay on view while the closet is drawn on the other page, then it is shown
// in one step.
void RunClosetPhase(GameState& state, ScreenServices& services) {
    Guard(state, services.Screen.SetGraphicsMode(state.WorkPage, state.VisiblePage));
    std::swap(state.WorkPage, state.VisiblePage);
    services.Screen.ResetViewport();
    services.Screen.ResetTextWindow();
    DrawCloset(state, services);
    if (state.ErrorCode != 0) ExitGame(state, services);
    ShowCommandBar(state, services);
    PlacePointerForCloset(state, services);
    Guard(state, services.Screen.GetImage(GStageTopLeft, StageBottomRight(GStageTopLeft),
                                          state.EmptyStageImage));
    Guard(state, services.Screen.SetGraphicsMode(state.VisiblePage, state.VisiblePage));
    services.Screen.ResetViewport();
    services.Screen.ResetTextWindow();
    // The queued notes play out; nothing more is added for the rest of the game.
    services.MusicEventOff();
}

void StartUp(GameState& state, ScreenServices& services) {
    RunTitlePhase(state, services);
    RunCreditsPhase(state, services);
    RunClosetPhase(state, services);
}

} // namespace garmentia
