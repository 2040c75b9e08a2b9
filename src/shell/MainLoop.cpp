#include "shell/MainLoop.h"

#include <algorithm>
#include <utility>

#include "artist/ArtistMode.h"
#include "closet/ClosetCommands.h"
#include "closet/ClosetScanTargets.h"
#include "closet/PointingStep.h"
#include "clothing/KindSides.h"
#include "common/ErrorTrap.h"
#include "common/WaitNotice.h"
#include "drawing/StageFigures.h"
#include "input/MovePointer.h"
#include "input/PointerBounds.h"
#include "library/FlashMessage.h"
#include "library/KeyReader.h"
#include "library/PictureKey.h"
#include "library/SoundKey.h"
#include "shell/BarCommands.h"
#include "shell/ExitGame.h"
#include "shell/LeaveQuestion.h"

namespace garmentia {
namespace {

constexpr int MessageColour = 14;
constexpr int FirstRightColumnCompartment = 8;

MainLoopWatcher& Watcher() {
    static MainLoopWatcher watcher;
    return watcher;
}

void Notify(MainLoopMoment moment, const GameState& state, const ScreenServices& services) {
    if (Watcher()) Watcher()(moment, state, services);
}

// The message row is the command-bar row: the bar comes back once the message is done.
void ShowPendingMessage(GameState& state, ScreenServices& services) {
    if (state.MessageText.empty()) return;
    FlashMessage(state, services, ScreenColumns, state.MessageText, CommandBarRow, state.SoundLevel,
                 MessageColour);
    state.MessageText.clear();
    ShowCommandBar(state, services);
}

void TogglePointerAt(GameState& state, ScreenServices& services, int x, int y) {
    Guard(state, services.Screen.PutImage({x, y}, state.PointerImage, RasterOp::Xor));
}

// One look at the keyboard and the mouse; the pointer is redrawn only when it moved.
void RunInputCycle(GameState& state, ScreenServices& services) {
    const KeyPress key = ReadLastKey(state, services);
    state.CommandLetter = key.Text;
    state.KeyCode = key.Code;
    state.KeyLetter = key.Upper;
    TakePictureIfAsked(state, services, state.PointerImage,
                       {state.PointerShownX, state.PointerShownY});
    SwitchSoundIfAsked(state, services);
    const PointerMove move =
        MovePointer(state, services, state.KeyCode, PlainKeyStep, {state.PointerX, state.PointerY});
    state.PointerX = move.At.X;
    state.PointerY = move.At.Y;
    if (state.KeyCode != 0)
        state.CommandLetter = std::string(1, static_cast<char>(state.KeyLetter));
    state.PointerX = std::clamp(state.PointerX, PointerLeft, PointerRight);
    state.PointerY = std::clamp(state.PointerY, PointerTop, PointerBottom);
    if (state.PointerX != state.PointerShownX || state.PointerY != state.PointerShownY) {
        TogglePointerAt(state, services, state.PointerShownX, state.PointerShownY);
        TogglePointerAt(state, services, state.PointerX, state.PointerY);
        state.PointerShownX = state.PointerX;
        state.PointerShownY = state.PointerY;
    }
    if (state.KeyCode > 128) state.KeyCode = 0; // two-byte keys only move the pointer
}

// Switch play: the highlight steps until a press, which is a left click on the thing
// highlighted (or, on the way out, Esc). False when switch play was switched off meanwhile.
bool WaitForSwitchCommand(GameState& state, ScreenServices& services) {
    const std::vector<ScanTarget> targets = ClosetScanTargets(state, services);
    const ScanChoice choice = ScanUntilPressed(state, services, targets, state.PointerImage);
    if (choice.Press == SwitchPress::None) return false;
    const ScanTarget& target = targets[choice.Target];
    state.PointerX = state.PointerShownX = target.At.X;
    state.PointerY = state.PointerShownY = target.At.Y;
    const bool leave = choice.Press == SwitchPress::Leave || target.Id == LeaveTargetId;
    state.KeyCode = leave ? EscKey : LeftButtonCode;
    state.KeyLetter = leave ? EscKey : LeftButtonLetter;
    state.CommandLetter = std::string(1, static_cast<char>(state.KeyLetter));
    return true;
}

// The pointer follows the mouse and the movement keys until a key or a button arrives;
// false when switch play was switched on meanwhile.
bool WaitForPointedCommand(GameState& state, ScreenServices& services) {
    state.PointerX = state.PointerShownX; // undoes the pen movement of a command's replay
    state.PointerY = state.PointerShownY;
    TogglePointerAt(state, services, state.PointerShownX, state.PointerShownY);
    do {
        RunInputCycle(state, services);
    } while (state.KeyCode == 0 && services.Switch.Switches == 0);
    TogglePointerAt(state, services, state.PointerShownX, state.PointerShownY);
    return state.KeyCode != 0;
}

// The window's key and scripts switch switch play on and off at any time.
void WaitForCommand(GameState& state, ScreenServices& services) {
    for (;;) {
        const bool chosen = services.Switch.Switches != 0 ? WaitForSwitchCommand(state, services)
                                                          : WaitForPointedCommand(state, services);
        if (chosen) return;
    }
}

bool WornListHolds(const WornList& list, int row, int kind) {
    return list.Rows[static_cast<std::size_t>(row)][0] == kind;
}

// The rows are compared whatever the counts say, as the lists keep (0, 0) in unused rows.
bool FigureWearsOpenKind(const GameState& state) {
    for (int row = 1; row <= 10; ++row) {
        if (state.OpenCompartment == HatsKind) {
            const WornList& side = state.PointerX <= LastGHatX ? state.GWorn : state.BWorn;
            if (WornListHolds(side, row, HatsKind)) return true;
        } else if (WornListHolds(state.GWorn, row, state.OpenCompartment) ||
                   WornListHolds(state.BWorn, row, state.OpenCompartment)) {
            return true;
        }
    }
    return false;
}

void RunArtistCommand(GameState& state, ScreenServices& services) {
    const ArtistOutcome outcome = ArtistMode(state, services, state.WorkPage, state.VisiblePage);
    state.PointerX = outcome.Pointer.X;
    state.PointerY = outcome.Pointer.Y;
    state.WorkPage = outcome.DrawPage;
    state.VisiblePage = outcome.ShowPage;
    // The mode repaints the right part of the room with its doors shut.
    if (state.OpenCompartment >= FirstRightColumnCompartment) {
        state.OpenCompartment = 0;
        state.OpenCompartmentName.clear();
        state.ActiveKind = 0;
    }
    ShowCommandBar(state, services);
}

} // namespace

namespace {

bool OnShelfPictures(int x, int y) {
    return x > ShelfFirstX && x < ShelfLastX && y > 5 && y < 40;
}

// Little hands: where the right button has a meaning (the figures on the shelf, the inside
// of the open compartment) a left click is taken for it; elsewhere it works the doors.
void TakeLeftClickAsRight(GameState& state, const ScreenServices& services) {
    if (!services.PlaysLittleHands() || !IsLeftClick(state.KeyCode, state.KeyLetter)) return;
    const int x = state.PointerX, y = state.PointerY;
    const bool inOpen = state.OpenCompartment != 0 && CompartmentAt(x, y) == state.OpenCompartment;
    if (!OnShelfPictures(x, y) && !inOpen) return;
    state.KeyCode = RightButtonCode;
    state.KeyLetter = RightButtonLetter;
    state.CommandLetter = std::string(1, static_cast<char>(RightButtonLetter));
}

// Esc or both buttons: the game ends, at once or, with little hands, once the player says
// yes. False when the player chose to play on.
bool LeaveOnEsc(GameState& state, ScreenServices& services) {
    if (services.PlaysLittleHands() && !AskToLeave(state, services)) {
        ShowCommandBar(state, services);
        return false;
    }
    state.ErrorCode = 0;
    ExitGame(state, services);
}

} // namespace

void ChooseRightClickCommand(GameState& state) {
    const int x = state.PointerX, y = state.PointerY;
    if (OnShelfPictures(x, y)) {
        // Unlike the shelf itself, the right button takes x BShelfFirstX for the G half.
        const int figure = x > BShelfFirstX ? state.BFigure : state.GFigure;
        state.CommandLetter = figure != 0 ? "P" : "G";
    } else if (((x > 15 && x < 103) || x > 534) && y > 13 && y < 304) {
        state.CommandLetter = FigureWearsOpenKind(state) ? "P" : "G";
    }
}

void RunMainLoopPass(GameState& state, ScreenServices& services) {
    ShowPendingMessage(state, services);
    Notify(MainLoopMoment::Head, state, services);
    WaitForCommand(state, services);
    Notify(MainLoopMoment::CommandChosen, state, services);
    if (state.KeyCode == EscKey && !LeaveOnEsc(state, services)) return;
    if (services.PlaysLittleHands() && IsLeftClick(state.KeyCode, state.KeyLetter)) {
        const char barLetter = BarLetterUnderPointer(state);
        if (barLetter != '\0' && RunBarWord(state, services, barLetter)) return;
        TakeArmedLetter(state, services);
    }
    TakeLeftClickAsRight(state, services);
    if (IsRightClick(state.KeyCode, state.KeyLetter)) ChooseRightClickCommand(state);
    if (state.CommandLetter == "A")
        RunArtistCommand(state, services);
    else if (state.CommandLetter == "W")
        RunRedrawCommand(state, services);
    else
        RunClosetDispatch(state, services);
}

void WatchMainLoop(MainLoopWatcher watcher) {
    Watcher() = std::move(watcher);
}

void MainLoop(GameState& state, ScreenServices& services) {
    for (;;)
        RunMainLoopPass(state, services);
}

} // namespace garmentia
