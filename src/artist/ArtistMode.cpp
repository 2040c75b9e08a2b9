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

// One visit of the mode. The first page variable names the checkpoint page, the second the
// working page (shown and drawn on), from the end of the entry to the finish.
struct ArtistSession {
    ArtistSession(ClosetState& state, ScreenServices& services, int& x, int& y, int& first,
                  int& second)
        : State(state), Services(services), X(x), Y(y), CheckpointPage(first),
          WorkingPage(second), Shown{x, y} {}

    ClosetState& State;
    ScreenServices& Services;
    int& X;
    int& Y;
    int& CheckpointPage;
    int& WorkingPage;
    int Paint = WhitePaint;
    Point Shown; // where the pointer image was last put
    std::string KeyText;
    int KeyCode = 0, UpperCode = 0, Digit = 0;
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
    if (PointerOverBar(session.Y)) {
        const char word = BarWordAt(MenuLine, CommandBarColumn, session.X);
        return word == 'W' || word == 'F' ? word : '\0';
    }
    return OverPanel({session.X, session.Y}) ? 'G' : 'P';
}

// The command a key stands for; the mouse buttons are paint and pick. A two-byte key keeps
// the upper-case code of the key before it, so it gives no command: it only moves.
char CommandOf(const ArtistSession& session) {
    if (IsLeftClick(session.KeyCode, session.UpperCode)) return LeftClickCommand(session);
    if (IsRightClick(session.KeyCode, session.UpperCode)) return 'G';
    if (session.KeyCode > LastOneByteCode) return '\0';
    return static_cast<char>(session.UpperCode);
}

void FollowPointer(ArtistSession& session) {
    session.X = std::clamp(session.X, PointerLeft, PointerRight);
    session.Y = std::clamp(session.Y, PointerTop, PointerBottom);
    const Point at{session.X, session.Y};
    if (at == session.Shown) return;
    PutPointer(session);
    session.Shown = at;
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
        session.KeyCode = 0;
        return '\0';
    }
    session.Shown = targets[choice.Target].At;
    session.X = session.Shown.X;
    session.Y = session.Shown.Y;
    PutPointer(session);
    const bool leave = choice.Press == SwitchPress::Leave;
    session.KeyCode = leave ? EscKey : LeftButtonCode;
    session.UpperCode = leave ? EscKey : LeftButtonLetter;
    return CommandOf(session);
}

// Follows the movement keys and the mouse until a key or a button arrives; with switch play
// switched on meanwhile, no command comes (and no key).
char WaitForCommand(ArtistSession& session) {
    if (session.Services.Switch.Switches != 0) return WaitForSwitchCommand(session);
    char command = '\0';
    do {
        PollKey(session.State, session.Services, session.KeyText, session.KeyCode,
                session.UpperCode, session.Digit);
        TakePictureIfAsked(session.State, session.Services, session.State.ArtistPointerImage,
                           session.Shown);
        SwitchSoundIfAsked(session.State, session.Services);
        const PointerMove move = MovePointer(session.State, session.Services, session.KeyCode,
                                             PlainKeyStep, {session.X, session.Y});
        session.X = move.At.X;
        session.Y = move.At.Y;
        if (session.KeyCode != 0) command = CommandOf(session);
        FollowPointer(session);
    } while (session.KeyCode == 0 && session.Services.Switch.Switches == 0);
    return command;
}

// Carries out one command with the pointer erased; false once the mode is to finish.
bool RunCommand(ArtistSession& session, char command) {
    PutPointer(session);
    switch (command) {
    case 'F':
        return false;
    case 'G':
        PickPaint(session.State, session.Services, session.X, session.Y, session.Paint,
                  session.CheckpointPage, session.WorkingPage);
        break;
    case 'P':
        PaintArea(session.State, session.Services, session.X, session.Y, session.Paint);
        break;
    case 'W':
        Whoops(session.State, session.Services, session.CheckpointPage, session.WorkingPage);
        break;
    default:
        break;
    }
    return session.KeyCode != EscKey;
}

} // namespace

void ArtistMode(ClosetState& state, ScreenServices& services, int& x, int& y, int& drawPage,
                int& showPage) {
    EnterArtistMode(state, services, x, y, drawPage, showPage);
    ArtistSession session(state, services, x, y, drawPage, showPage);
    do {
        ShowMenuAndPointer(session);
    } while (RunCommand(session, WaitForCommand(session)));
    FinishPainting(state, services, session.CheckpointPage, session.WorkingPage);
}

} // namespace garmentia
