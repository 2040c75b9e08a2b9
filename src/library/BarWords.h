#pragma once
// Little hands: the words of a command bar as buttons. The pointer's hot spot cannot reach
// the bar's row (the pointer's image would leave the screen), but at its lowest the image
// lies over the bar, so a click there takes the word in the pointer's column.
#include <string_view>

namespace garmentia {

// The command letter of the word of `bar`, printed from text column `firstColumn`, at
// screen x; '\0' between words. A word is a stretch of the bar between brackets or two or
// more blanks, and its letter stands in angle brackets ("Be an <A>rtist" is 'A').
char BarWordAt(std::string_view bar, int firstColumn, int x);

// The text columns (1-80) of the word of `bar` whose letter is `letter`: first and last,
// both 0 when the bar has no such word.
struct BarColumns {
    int First = 0, Last = 0;
};
BarColumns BarWordColumns(std::string_view bar, int firstColumn, char letter);

// Whether a pointer whose hot spot is at y lies over the command bar's row.
bool PointerOverBar(int y);

} // namespace garmentia
