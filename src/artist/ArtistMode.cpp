#include "artist/ArtistMode.h"

namespace garmentia {

// Not built yet: the paint panel and its commands. The mode returns at once until then.
void ArtistMode(GameState&, ScreenServices&, int&, int&, int&, int&) {}

} // namespace garmentia
