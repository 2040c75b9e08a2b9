#include <map>
#include <stdexcept>

#include "ClosetFile.h"

namespace garmentia::closet {

namespace {
// The closet as it stands on text rows 1-40, drawn with the box characters the game's font
// has under the same codes. Printed in attribute 5 they close every area the closet fills:
// the ceiling trim (row 1), the two side pieces of the cabinets, each door panel (handles on
// rows 5, 11, 18, 25, 32) and drawer front (knobs on row 38), the shelf of eight pigeonholes
// (G figures left of the double divider, B figures right of it), the side walls, the back
// wall with its skirting board, and the floor below. Each handle and knob stands on the cell
// where closing its door or drawer prints it again, so a front never moves when it closes.
const char* const Picture[ClosetRowCount] = {
    "________________________________________________________________________________", // 1
    " ╔═════╦═════╗│      │     │     │     ││     │     │     │      │╔═════╦═════╗ ", // 2
    " ║     ║     ║│      │     │     │     ││     │     │     │      │║     ║     ║ ", // 3
    " ║     ║     ║│      │     │     │     ││     │     │     │      │║     ║     ║ ", // 4
    " ║    [║]    ║│      │     │     │     ││     │     │     │      │║    [║]    ║ ", // 5
    " ╚═════╩═════╝│      │     │     │     ││     │     │     │      │╚═════╩═════╝ ", // 6
    " ╔═════╦═════╗╞══╦═══╧═════╧═════╧═════╧╧═════╧═════╧═════╧═══╦══╡╔═════╦═════╗ ", // 7
    " ║     ║     ║│  ║                                            ║  │║     ║     ║ ", // 8
    " ║     ║     ║│  ║                                            ║  │║     ║     ║ ", // 9
    " ║     ║     ║│  ║                                            ║  │║     ║     ║ ", // 10
    " ║    [║]    ║│  ║                                            ║  │║    [║]    ║ ", // 11
    " ║     ║     ║│  ║                                            ║  │║     ║     ║ ", // 12
    " ╚═════╩═════╝│  ║                                            ║  │╚═════╩═════╝ ", // 13
    " ╔═════╦═════╗│  ║                                            ║  │╔═════╦═════╗ ", // 14
    " ║     ║     ║│  ║                                            ║  │║     ║     ║ ", // 15
    " ║     ║     ║│  ║                                            ║  │║     ║     ║ ", // 16
    " ║     ║     ║│  ║                                            ║  │║     ║     ║ ", // 17
    " ║    [║]    ║│  ║                                            ║  │║    [║]    ║ ", // 18
    " ║     ║     ║│  ║                                            ║  │║     ║     ║ ", // 19
    " ╚═════╩═════╝│  ║                                            ║  │╚═════╩═════╝ ", // 20
    " ╔═════╦═════╗│  ║                                            ║  │╔═════╦═════╗ ", // 21
    " ║     ║     ║│  ║                                            ║  │║     ║     ║ ", // 22
    " ║     ║     ║│  ║                                            ║  │║     ║     ║ ", // 23
    " ║     ║     ║│  ║                                            ║  │║     ║     ║ ", // 24
    " ║    [║]    ║│  ║                                            ║  │║    [║]    ║ ", // 25
    " ║     ║     ║│  ║                                            ║  │║     ║     ║ ", // 26
    " ╚═════╩═════╝│  ║                                            ║  │╚═════╩═════╝ ", // 27
    " ╔═════╦═════╗│  ║                                            ║  │╔═════╦═════╗ ", // 28
    " ║     ║     ║│  ║                                            ║  │║     ║     ║ ", // 29
    " ║     ║     ║│  ║                                            ║  │║     ║     ║ ", // 30
    " ║     ║     ║│  ║                                            ║  │║     ║     ║ ", // 31
    " ║    [║]    ║│  ╚════════════════════════════════════════════╝  │║    [║]    ║ ", // 32
    " ║     ║     ║│                                                  │║     ║     ║ ", // 33
    " ╚═════╩═════╝│                                                  │╚═════╩═════╝ ", // 34
    " ╔═════╦═════╗│                                                  │╔═════╦═════╗ ", // 35
    " ║     ║     ║│                                                  │║     ║     ║ ", // 36
    " ║     ║     ║│                                                  │║     ║     ║ ", // 37
    " ║  ∩  ║  ∩  ║│                                                  │║  ∩  ║  ∩  ║ ", // 38
    " ╚═════╩═════╝│                                                  │╚═════╩═════╝ ", // 39
    "──────────────┴                                                  ┴──────────────", // 40
};

// Each drawing character's code in the game's font.
const std::map<char32_t, unsigned char> FontCodes{
    {U'─', 196}, {U'│', 179}, {U'┴', 193}, {U'═', 205}, {U'║', 186},
    {U'╔', 201}, {U'╗', 187}, {U'╚', 200}, {U'╝', 188}, {U'╦', 203},
    {U'╩', 202}, {U'╞', 198}, {U'╡', 181}, {U'╧', 207}, {U'∩', 239},
};

// Decodes one UTF-8 sequence starting at text[at] and moves `at` past it.
char32_t NextCodePoint(const std::string& text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    char32_t point = lead & (0x3F >> extra);
    for (int index = 0; index < extra; ++index)
        point = (point << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    return point;
}

std::string ToFontCodes(const std::string& row) {
    std::string codes;
    for (std::size_t at = 0; at < row.size();) {
        const char32_t point = NextCodePoint(row, at);
        if (point < 0x80) {
            codes.push_back(static_cast<char>(point));
            continue;
        }
        const auto found = FontCodes.find(point);
        if (found == FontCodes.end()) throw std::runtime_error("closet row: unknown character");
        codes.push_back(static_cast<char>(found->second));
    }
    if (codes.size() != 80) throw std::runtime_error("closet row: not 80 characters");
    return codes;
}
} // namespace

std::vector<std::string> ClosetRows() {
    std::vector<std::string> rows;
    for (const char* row : Picture)
        rows.push_back(ToFontCodes(row));
    return rows;
}

} // namespace garmentia::closet
