#include "library/BarWords.h"

#include "common/SharedState.h"
#include "input/PointerImages.h"

namespace garmentia {
namespace {

constexpr int CellWidth = 8, CellHeight = 8;

struct Word {
    std::size_t First = 0, Last = 0; // offsets into the bar, inclusive
    char Letter = '\0';
};

bool IsBracket(char c) {
    return c == '[' || c == ']';
}

// A bracket, or a blank that is followed by another blank, a bracket or the bar's end.
bool EndsWord(std::string_view bar, std::size_t at) {
    if (IsBracket(bar[at])) return true;
    return bar[at] == ' ' && (at + 1 >= bar.size() || bar[at + 1] == ' ' || IsBracket(bar[at + 1]));
}

// The word that holds offset `at`, if `at` lies on one.
Word WordAround(std::string_view bar, std::size_t at) {
    if (at >= bar.size() || EndsWord(bar, at)) return {};
    if (bar[at] == ' ' && (at == 0 || EndsWord(bar, at - 1))) return {}; // in a gap
    std::size_t first = at, last = at;
    while (first > 0 && !EndsWord(bar, first - 1))
        --first;
    while (last + 1 < bar.size() && !EndsWord(bar, last + 1))
        ++last;
    while (bar[first] == ' ')
        ++first;
    while (bar[last] == ' ')
        --last;
    const std::string_view text = bar.substr(first, last - first + 1);
    const std::size_t open = text.find('<');
    if (open == std::string_view::npos || open + 2 >= text.size() || text[open + 2] != '>')
        return {};
    return {first, last, text[open + 1]};
}

} // namespace

char BarWordAt(std::string_view bar, int firstColumn, int x) {
    const int offset = x / CellWidth + 1 - firstColumn;
    if (x < 0 || offset < 0) return '\0';
    return WordAround(bar, static_cast<std::size_t>(offset)).Letter;
}

BarColumns BarWordColumns(std::string_view bar, int firstColumn, char letter) {
    for (std::size_t at = 0; at < bar.size(); ++at) {
        const Word word = WordAround(bar, at);
        if (word.Letter == letter)
            return {firstColumn + static_cast<int>(word.First),
                    firstColumn + static_cast<int>(word.Last)};
    }
    return {};
}

bool PointerOverBar(int y) {
    return y + PointerHeight > (CommandBarRow - 1) * CellHeight;
}

} // namespace garmentia
