#pragma once
// Switch play in the artist mode, in the order the highlight visits it: the eighteen paints
// of the panel from the top, "Whoops" and "Finished Painting" on the menu line, then the
// places a paint fills (areas of one colour in the reach of a paint, in the order of their
// top left pixels, which vary with the picture: so they come last).
#include <string_view>
#include <vector>

#include "library/SwitchScan.h"

namespace garmentia::artist {

// The targets as the working page shows them now; `menuLine` is the mode's menu.
std::vector<ScanTarget> ArtistScanTargets(const ScreenServices& services,
                                          std::string_view menuLine);

} // namespace garmentia::artist
