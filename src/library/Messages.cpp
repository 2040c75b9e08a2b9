/*
 * Puts a message on a cleared row and flashes it until a key comes or the showings run out. The
 * cursor place is saved before anything is drawn and restored at the end. The key is polled right
 * after printing, so a key already waiting stops the message at its first showing.
 */
#include "library/Messages.h"

#include <algorithm>

#include "library/KeyReader.h"
#include "library/MusicEffects.h"
#include "library/Rounding.h"
#include "library/TextLines.h"
#include "library/Timing.h"

namespace garmentia {
namespace {

constexpr int Showings = 4;

void BlankRow(LibraryState& state, ScreenServices& services, int row, int lineWidth) {
    PlaceCursor(state, services, row, 1, false);
    ClearToEndOfLine(state, services, lineWidth, BlankingScheme);
}

} // namespace

int MessageColumn(int lineWidth, int textLength) {
    // Halves go to the even column: on 80 columns a text of 47 gives 16.5 and column 16, one of 45
    // gives 17.5 and column 18.
    return std::max(1, RoundHalfEven((lineWidth - textLength) / 2.0));
}

int ShowMessage(LibraryState& state, ScreenServices& services, int lineWidth, std::string text,
                int row, float soundLevel, float scheme) {
    if (lineWidth == 0) lineWidth = ScreenColumns;
    // Without the lower bound of 0, a width of 1 would turn into a huge unsigned size.
    const std::size_t room = static_cast<std::size_t>(std::max(0, lineWidth - 2));
    if (text.size() > room) text.resize(room);

    const int savedRow = services.Screen.CursorRow();
    const int savedColumn = services.Screen.CursorColumn();
    BlankRow(state, services, row, lineWidth);
    AlertSound(state, services, soundLevel);

    KeyPress key;
    for (int showing = 1; showing <= Showings; ++showing) {
        SetSchemeColours(state, services, scheme);
        PlaceCursor(state, services, row, MessageColumn(lineWidth, static_cast<int>(text.size())),
                    false);
        services.Screen.Print(" " + text + " ", false);
        key = PollKey(state, services, key);
        if (key.Code != 0) break;
        // The last showing is not blanked, so the message stays on the row.
        if (showing < Showings) {
            Delay(services, 0.75_sec);
            BlankRow(state, services, row, lineWidth);
            Delay(services, 0.1_sec);
        }
    }
    PlaceCursor(state, services, savedRow, savedColumn, false);
    return key.Upper;
}

} // namespace garmentia
