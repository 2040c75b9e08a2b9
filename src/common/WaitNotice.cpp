#include "common/WaitNotice.h"

#include <string>

#include "common/ErrorTrap.h"

namespace garmentia {
namespace {

// Columns 6-74: the bar's brackets in columns 5 and 75 stay while the notice stands.
constexpr int NoticeAreaColumn = 6;
constexpr int NoticeAreaWidth = 69;
constexpr int NoticeColumn = 34;

} // namespace

void ToggleWaitNotice(SharedState& state, ScreenServices& services, int& flag) {
    services.Screen.SetColour(state.ColourSchemes[0].Foreground, -1);
    if (flag != 0) {
        Guard(state, services.Screen.Locate(CommandBarRow, CommandBarColumn));
        services.Screen.Print(CommandBar, false);
        flag = 0;
        return;
    }
    Guard(state, services.Screen.Locate(CommandBarRow, NoticeAreaColumn));
    services.Screen.Print(std::string(NoticeAreaWidth, ' '), false);
    Guard(state, services.Screen.Locate(CommandBarRow, NoticeColumn));
    services.Screen.Print("Please Wait!", false);
    flag = 1;
}

} // namespace garmentia
