/*
 * Moves the cursor, then prints; if Guard throws on a bad cell, nothing is printed.
 */
#include "common/PrintAt.h"

#include "common/ErrorTrap.h"

namespace garmentia {

void PrintAt(SharedState& state, ScreenServices& services, TextCell cell, std::string_view text,
             bool lineEnd) {
    Guard(state, services.Screen.Locate(cell.Row, cell.Column));
    services.Screen.Print(text, lineEnd);
}

} // namespace garmentia
