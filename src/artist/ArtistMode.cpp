#include "artist/ArtistMode.h"

#include <algorithm>
#include <string>

#include "artist/ArtistEntry.h"
#include "artist/ArtistGeometry.h"
#include "artist/ArtistPaint.h"
#include "artist/ArtistScanTargets.h"
#include "artist/FinishPainting.h"
#include "artist/PaintArea.h"
#include "artist/PickPaint.h"
#include "artist/Whoops.h"
#include "common/ErrorTrap.h"
#include "input/MovePointer.h"
#include "input/PointerBounds.h"
#include "library/BarWords.h"
#include "library/KeyReader.h"
#include "library/PictureKey.h"
#include "library/SoundKey.h"

namespace garmentia {
namespace {

using namespace artist;

constexpr int LastOneByteCode = 255;

const std::string MenuLine =
    "[  <G>et color       <P>aint         <W>hoops     <F>inished Painting ]";

// One visit of the mode, from the end of the entry to the finish.
struct ArtistSession {
    ArtistSession(ClosetState& state, ScreenServices& services, ArtistPages pages)
        : State(state), Services(services), Pages(pages) {}

    ClosetState& State;
    ScreenServices& Services;
    ArtistPages Pages;
    Point Pointer = StartPointer;
    Point Shown = StartPointer; // where the pointer image was last put
    int Paint = WhitePaint;
    KeyPress Key; // the last report: a two-byte key keeps its upper-case code
};

void PutPointer(ArtistSession& session) {
    Guard(session.State, session.Services.Screen.PutImage(
                             session.Shown, session.State.ArtistPointerImage, RasterOp::Xor));
}

// The menu goes on before the pointer: printed over it, it would leave the pointer's
// trace behind once the pointer is erased.
void ShowMenuAndPointer(ArtistSession& session) {
    Display& screen = session.Services.Screen;
    screen.SetColour(session.State.ColourSchemes[0].Foreground, -1);
    Guard(session.State, screen.Locate(CommandBarRow, CommandBarColumn));
    screen.Print(MenuLine, false);
    PutPointer(session);
}

bool OverPanel(Point at) {
    return at.X >= PanelOutlineFrom.X && at.X <= PanelOutlineTo.X && at.Y >= PanelOutlineFrom.Y &&
           at.Y <= PanelShadowTo.Y;
}

// Little hands: the left button alone. On the panel it picks, as only the right button
// would; over the menu line it does what the word under it says ("Whoops", "Finished
// Painting"), the words for what a click does anyway doing nothing; elsewhere it paints.
char LeftClickCommand(const ArtistSession& session) {
    if (!session.Services.PlaysLittleHands()) return 'P';
    if (PointerOverBar(session.Pointer.Y)) {
        const char word = BarWordAt(MenuLine, CommandBarColumn, session.Pointer.X);
        return word == 'W' || word == 'F' ? word : '\0';
    }
    return OverPanel(session.Pointer) ? 'G' : 'P';
}

// The command a key stands for; the mouse buttons are paint and pick. A two-byte key keeps
// the upper-case code of the key before it, so it gives no command: it only moves.
char CommandOf(const ArtistSession& session) {
    if (IsLeftClick(session.Key.Code, session.Key.Upper)) return LeftClickCommand(session);
    if (IsRightClick(session.Key.Code, session.Key.Upper)) return 'G';
    if (session.Key.Code > LastOneByteCode) return '\0';
    return static_cast<char>(session.Key.Upper);
}

void FollowPointer(ArtistSession& session) {
    session.Pointer = {std::clamp(session.Pointer.X, PointerLeft, PointerRight),
                       std::clamp(session.Pointer.Y, PointerTop, PointerBottom)};
    if (session.Pointer == session.Shown) return;
    PutPointer(session);
    session.Shown = session.Pointer;
    PutPointer(session);
}

// Switch play: the highlight steps until a press, a left click on the thing highlighted (Esc
// finishes, as the key does). Switched off meanwhile, no command comes (and no key).
char WaitForSwitchCommand(ArtistSession& session) {
    PutPointer(session); // the scan shows the pointer on each target in turn
    const std::vector<ScanTarget> targets = ArtistScanTargets(session.Services, MenuLine);
    const ScanChoice choice = ScanUntilPressed(session.State, session.Services, targets,
                                               session.State.ArtistPointerImage);
    if (choice.Press == SwitchPress::None) {
        PutPointer(session);
        session.Key.Code = 0;
        return '\0';
    }
    session.Shown = session.Pointer = targets[choice.Target].At;
    PutPointer(session);
    const bool leave = choice.Press == SwitchPress::Leave;
    session.Key.Code = leave ? EscKey : LeftButtonCode;
    session.Key.Upper = leave ? EscKey : LeftButtonLetter;
    return CommandOf(session);
}

// Follows the movement keys and the mouse until a key or a button arrives; with switch play
// switched on meanwhile, no command comes (and no key).
char WaitForCommand(ArtistSession& session) {
    if (session.Services.Switch.Switches != 0) return WaitForSwitchCommand(session);
    char command = '\0';
    do {
        session.Key = PollKey(session.State, session.Services, session.Key);
        TakePictureIfAsked(session.State, session.Services, session.State.ArtistPointerImage,
                           session.Shown);
        SwitchSoundIfAsked(session.State, session.Services);
        session.Pointer = MovePointer(session.State, session.Services, session.Key.Code,
                                      PlainKeyStep, session.Pointer)
                              .At;
        if (session.Key.Code != 0) command = CommandOf(session);
        FollowPointer(session);
    } while (session.Key.Code == 0 && session.Services.Switch.Switches == 0);
    return command;
}

// Carries out one command with the pointer erased; false once the mode is to finish.
bool RunCommand(ArtistSession& session, char command) {
    PutPointer(session);
    switch (command) {
    case 'F':
        return false;
    case 'G':
        session.Paint = PickPaint(session.State, session.Services, session.Pointer.X,
                                  session.Pointer.Y, session.Pages);
        break;
    case 'P':
        PaintArea(session.State, session.Services, session.Pointer.X, session.Pointer.Y,
                  session.Paint);
        break;
    case 'W':
        session.Pages = Whoops(session.State, session.Services, session.Pages);
        break;
    default:
        break;
    }
    return session.Key.Code != EscKey;
}

} // namespace

ArtistOutcome ArtistMode(ClosetState& state, ScreenServices& services, int drawPage, int showPage) {
    ArtistSession session(state, services, EnterArtistMode(state, services, drawPage, showPage));
    do {
        ShowMenuAndPointer(session);
    } while (RunCommand(session, WaitForCommand(session)));
    const ArtistPages pages = FinishPainting(state, services, session.Pages);
    // The page variables keep their roles: the checkpoint's is drawn on, the working one shown.
    return {session.Pointer, pages.Checkpoint, pages.Working};
}

} // namespace garmentia
