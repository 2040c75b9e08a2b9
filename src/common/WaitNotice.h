#pragma once
// "Please Wait!" on the command row while a slow load runs, and the command bar back after.
#include "common/SharedState.h"
#include "platform/ScreenServices.h"

namespace garmentia {

// flag 0: shows the notice and sets flag to 1; otherwise puts CommandBar back and sets it
// to 0. Callers pass WaitNoticeShown or a flag of their own.
void ToggleWaitNotice(SharedState& state, ScreenServices& services, int& flag);

} // namespace garmentia
