#pragma once
// Colour schemes and row blanking on the text overlay. Scheme indices arrive as reals and
// are rounded halves-to-even; scheme 10 is the blanking scheme.
#include "library/LibraryState.h"
#include "platform/ScreenServices.h"

namespace garmentia {

inline constexpr float BlankingScheme = 10.0f;

// Sets the text colours of ColourSchemes[round(scheme)]; an index outside 0-10 is a
// subscript error through the error trap.
void SetSchemeColours(LibraryState& state, ScreenServices& services, float scheme);

// Places the text cursor, through the error trap, and shows or hides it.
void PlaceCursor(LibraryState& state, ScreenServices& services, int row, int column, bool visible);

// Blanks from the cursor to column lineWidth in the scheme's colours; the cursor stays put.
void ClearToEndOfLine(LibraryState& state, ScreenServices& services, int lineWidth, float scheme);

// Blanks columns 1..width of rows first..last, then puts the cursor, shown, at the first
// row, column 1.
void ClearRows(LibraryState& state, ScreenServices& services, int width, int firstRow, int lastRow,
               float scheme);
// As ClearRows, but the cursor goes back, shown, to where it was.
void ClearRowsKeepCursor(LibraryState& state, ScreenServices& services, int width, int firstRow,
                         int lastRow, float scheme);

} // namespace garmentia
