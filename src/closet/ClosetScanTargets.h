#pragma once
// Switch play in the closet: what a child can act on now, in the order the highlight
// visits it. With a compartment open: its garments (in item order) and the bar's "Close";
// then the shelf's eight figures from the left, the closed doors and drawers in compartment
// order, the bar's "Be an Artist", and last the way out (the end of the bar), which asks
// before the game ends.
#include <vector>

#include "closet/ClosetState.h"
#include "library/SwitchScan.h"

namespace garmentia {

inline constexpr int LeaveTargetId = 500;

// The targets as the visible closet shows them now; never empty.
std::vector<ScanTarget> ClosetScanTargets(const ClosetState& state, const ScreenServices& services);

} // namespace garmentia
