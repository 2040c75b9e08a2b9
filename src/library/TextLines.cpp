/*
 * Sets colours, moves the cursor and blanks stretches of the text screen. Blanking is done by
 * printing spaces in a scheme's colours, and those colours stay set afterwards, so callers that
 * want others must set them after blanking. Errors from locating the cursor or from a bad scheme
 * index go to the error trap.
 */
#include "library/TextLines.h"

#include <string>

#include "common/ErrorTrap.h"
#include "common/PrintAt.h"
#include "library/Rounding.h"
#include "platform/Errors.h"

namespace garmentia {

void SetSchemeColours(LibraryState& state, ScreenServices& services, float scheme) {
    const int index = RoundHalfEven(scheme);
    // The check follows the rounding, so 10.5 becomes 10 and is judged as 10. On failure the
    // earlier colours stay.
    if (index < 0 || index >= static_cast<int>(state.ColourSchemes.size())) {
        Guard(state, SubscriptOutOfRange);
        return;
    }
    const ColourScheme& colours = state.ColourSchemes[static_cast<std::size_t>(index)];
    services.Screen.SetColour(colours.Foreground, colours.Background);
}

void PlaceCursor(LibraryState& state, ScreenServices& services, int row, int column, bool visible) {
    Guard(state, services.Screen.Locate(row, column));
    services.Screen.SetCursorVisible(visible);
}

void ClearToEndOfLine(LibraryState& state, ScreenServices& services, int lineWidth, float scheme) {
    const int row = services.Screen.CursorRow();
    const int column = services.Screen.CursorColumn();
    if (lineWidth > column) {
        SetSchemeColours(state, services, scheme);
        // Both ends count: from column 5 to lineWidth 40 takes 36 spaces.
        services.Screen.Print(std::string(static_cast<std::size_t>(lineWidth - column + 1), ' '),
                              false);
    }
    // Printing moved the cursor, and callers rely on finding it where it was.
    Guard(state, services.Screen.Locate(row, column));
}

void ClearRows(LibraryState& state, ScreenServices& services, int width, int firstRow, int lastRow,
               float scheme) {
    services.Screen.SetCursorVisible(false);
    SetSchemeColours(state, services, scheme);
    const std::string blanks(static_cast<std::size_t>(width > 0 ? width : 0), ' ');
    for (int row = firstRow; row <= lastRow; ++row) {
        PrintAt(state, services, {row, 1}, blanks, false);
    }
    PlaceCursor(state, services, firstRow, 1, true);
}

void ClearRowsKeepCursor(LibraryState& state, ScreenServices& services, int width, int firstRow,
                         int lastRow, float scheme) {
    // Must be read before ClearRows, which leaves the cursor at firstRow.
    const int row = services.Screen.CursorRow();
    const int column = services.Screen.CursorColumn();
    ClearRows(state, services, width, firstRow, lastRow, scheme);
    PlaceCursor(state, services, row, column, true);
}

} // namespace garmentia
