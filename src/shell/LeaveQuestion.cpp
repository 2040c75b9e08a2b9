#include "shell/LeaveQuestion.h"

#include <string>

#include "common/ErrorTrap.h"
#include "common/PrintAt.h"
#include "library/KeyReader.h"
#include "library/Messages.h"
#include "library/SwitchScan.h"

namespace garmentia {
namespace {

constexpr int QuestionColour = 14;
constexpr int AnswerWidth = 7; // " (y/N)?" after the question

// The graphics screen's text cells are 8 pixels high.
constexpr int RowHeight = 8;
constexpr Point MessageRowTopLeft{0, (CommandBarRow - 1) * RowHeight};
constexpr Point MessageRowBottomRight{Display::LastX, CommandBarRow* RowHeight - 1};

// The question stands where the command bar does, on the bar's own dark band.
void BlankCommandBar(GameState& state, ScreenServices& services) {
    PrintAt(state, services, {CommandBarRow, CommandBarColumn}, std::string(CommandBar.size(), ' '),
            false);
}

bool AnswerByKey(GameState& state, ScreenServices& services) {
    const int keyCode = WaitForAnyKey(state, services, {}).Code;
    // The left button reports the letter Y too, but under the Enter key's code.
    return keyCode == 'Y' || keyCode == 'y';
}

// The question itself is the highlight: the switch that acts says yes.
bool AnswerBySwitch(GameState& state, ScreenServices& services, int column, int width) {
    const ScanTarget question = TextCellsTarget(CommandBarRow, column, column + width - 1, {}, 0);
    return AnswerLeaveBySwitch(state, services, question.FrameFrom, question.FrameTo);
}

} // namespace

bool AskToLeave(GameState& state, ScreenServices& services) {
    // The row's pixels, to put back as they were once the question is answered.
    ImageBlock saved(ImageBlock::BytesFor(Display::Width, RowHeight));
    Guard(state, services.Screen.GetImage(MessageRowTopLeft, MessageRowBottomRight, saved));
    BlankCommandBar(state, services);
    const std::string question = LeaveQuestionText;
    services.Screen.SetColour(QuestionColour, -1);
    const int width = static_cast<int>(question.size()) + AnswerWidth;
    const int column = MessageColumn(ScreenColumns, width);
    PrintAt(state, services, {CommandBarRow, column}, question, false);
    ShowYesNoPrompt(state, services, true);
    const bool leave = services.Switch.Switches != 0
                           ? AnswerBySwitch(state, services, column, width)
                           : AnswerByKey(state, services);
    services.Screen.SetCursorVisible(false);
    Guard(state, services.Screen.PutImage(MessageRowTopLeft, saved, RasterOp::Pset));
    return leave;
}

} // namespace garmentia
