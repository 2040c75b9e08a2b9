/*
 * Puts one-line messages and a clock on the text screen through the cursor and colour helpers. The
 * two key prompts share one routine that draws, waits and blanks, and differ in wording, column
 * and the case of the answer. The selection prompt only draws, so its caller reads the key
 * afterwards. The clock keeps its last printed second in the library state, which makes its output
 * depend on earlier calls.
 */
#include "library/Prompts.h"

#include <algorithm>
#include <cmath>

#include "library/KeyReader.h"
#include "library/Rounding.h"
#include "library/TextLines.h"
#include "platform/Capitals.h"

namespace garmentia {
namespace {

// Shows `line` at the column until a key comes, then blanks the row on background 0; returns
// the key's text.
std::string ShowKeyLine(LibraryState& state, ScreenServices& services, int row, int lineWidth,
                        const std::string& line, int column) {
    // Read before the first PlaceCursor, since every later step here moves the cursor.
    const int savedRow = services.Screen.CursorRow();
    const int savedColumn = services.Screen.CursorColumn();
    PlaceCursor(state, services, row, 1, false);
    ClearToEndOfLine(state, services, lineWidth, BlankingScheme);
    PlaceCursor(state, services, row, column, false);
    services.Screen.Print(line, false);
    const std::string keyText = WaitForAnyKey(state, services, {}).Text;
    services.Screen.SetColour(-1, 0);
    PlaceCursor(state, services, row, 1, false);
    // The clamp matters because a negative width cast to size_t would ask for an enormous string.
    services.Screen.Print(std::string(static_cast<std::size_t>(std::max(0, lineWidth)), ' '),
                          false);
    PlaceCursor(state, services, savedRow, savedColumn, false);
    return keyText;
}

} // namespace

std::string PressAnyKey(LibraryState& state, ScreenServices& services, int row, int lineWidth) {
    return ShowKeyLine(state, services, row, lineWidth, " < Press any <KEY> to continue > ",
                       lineWidth == ScreenColumns ? 24 : 4);
}

std::string PressKeyOrExit(LibraryState& state, ScreenServices& services, int row, int lineWidth) {
    // These 40 characters start at column 1 on a narrow line; with the leading space, 41
    // characters run from column 20 to 60.
    const std::string line = "<Press any <KEY> to continue or e<X>it> ";
    return InCapitals(lineWidth == ScreenColumns
                          ? ShowKeyLine(state, services, row, lineWidth, " " + line, 20)
                          : ShowKeyLine(state, services, row, lineWidth, line, 1));
}

void ShowPrompt(LibraryState& state, ScreenServices& services, int lineWidth, int row,
                std::string& prompt, float scheme) {
    if (prompt.empty()) prompt = "Press <KEY> for selection:";
    PlaceCursor(state, services, row, 1, false);
    ClearToEndOfLine(state, services, lineWidth, BlankingScheme);
    // Four columns are kept for the padding around the text; a lineWidth of 4 or less leaves no
    // text at all.
    prompt.resize(std::min(prompt.size(), static_cast<std::size_t>(std::max(0, lineWidth - 4))));
    const int length = static_cast<int>(prompt.size());
    // For lineWidth 40 and the 26-character default, (40 - 26 - 2) / 2 gives column 6, so the text
    // itself fills columns 7 to 32.
    const int column = std::max(1, RoundHalfEven((lineWidth - length - 2) / 2.0));
    SetSchemeColours(state, services, scheme);
    PlaceCursor(state, services, row, column, false);
    std::string line = " " + prompt + "  ";
    int next = column + static_cast<int>(line.size());
    // The extra blank is added only while it stays short of the last column. With it, the default
    // prompt on 40 columns leaves next at 36 and the cursor at 34.
    if (next < ScreenColumns) {
        line += ' ';
        ++next;
    }
    services.Screen.Print(line, false);
    PlaceCursor(state, services, row, next - 2, true);
    prompt.clear();
}

void ShowClock(LibraryState& state, ScreenServices& services, int row, int& column, float scheme) {
    if (column == 0) column = 61;
    const auto second = static_cast<std::int64_t>(std::floor(services.Clock()));
    std::int64_t& lastPrinted = state.Library.ShowClockLastSecond;
    // With 100 printed last, a reading of 101 returns and leaves the 100 in place, so 102 prints;
    // a second reading of 100 prints too. A negative value never suppresses printing.
    if (lastPrinted >= 0 && second == lastPrinted + 1) return;
    lastPrinted = second;
    const int savedRow = services.Screen.CursorRow();
    const int savedColumn = services.Screen.CursorColumn();
    SetSchemeColours(state, services, scheme);
    PlaceCursor(state, services, row, column, false);
    services.Screen.Print(services.TimeText(), false);
    PlaceCursor(state, services, savedRow, savedColumn, true);
}

} // namespace garmentia
