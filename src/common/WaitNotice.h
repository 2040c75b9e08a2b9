#pragma once
// The command row: the command bar, and "Please Wait!" over it while a slow load runs.
#include "common/SharedState.h"
#include "platform/ScreenServices.h"

namespace garmentia {

// The command bar at its place, in the foreground of colour scheme 0.
void ShowCommandBar(SharedState& state, ScreenServices& services);

// flag 0: shows the notice and sets flag to 1; otherwise puts CommandBar back and sets it
// to 0. Callers pass WaitNoticeShown or a flag of their own.
void ToggleWaitNotice(SharedState& state, ScreenServices& services, int& flag);

} // namespace garmentia
