/*
 * Switches the last screen row between the command bar and a wait notice, with the caller's flag
 * remembering which one stands there, so calls come in pairs.
 */
#include "common/WaitNotice.h"

#include <string>

#include "common/PrintAt.h"

namespace garmentia {
namespace {

// Columns 6-74: the bar's brackets in columns 5 and 75 stay while the notice stands.
constexpr int NoticeAreaColumn = 6;
constexpr int NoticeAreaWidth = 69;
constexpr int NoticeColumn = 34;

} // namespace

void ShowCommandBar(SharedState& state, ScreenServices& services) {
    services.Screen.SetColour(state.ColourSchemes[0].Foreground, -1);
    PrintAt(state, services, {CommandBarRow, CommandBarColumn}, CommandBar, false);
}

void ToggleWaitNotice(SharedState& state, ScreenServices& services, int& flag) {
    if (flag != 0) {
        ShowCommandBar(state, services);
        flag = 0;
        return;
    }
    services.Screen.SetColour(state.ColourSchemes[0].Foreground, -1);
    // The notice fills just columns 34 to 45, so the bar's text between the brackets is blanked
    // first, or its remains would show on both sides.
    PrintAt(state, services, {CommandBarRow, NoticeAreaColumn}, std::string(NoticeAreaWidth, ' '),
            false);
    PrintAt(state, services, {CommandBarRow, NoticeColumn}, "Please Wait!", false);
    flag = 1;
}

} // namespace garmentia
