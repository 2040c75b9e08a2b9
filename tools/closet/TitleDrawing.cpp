#include "ClosetFile.h"

#include <stdexcept>

#include "DrawingBuilder.h"
#include "Wardrobe.h"
#include "drawing/StageFigures.h"

namespace garmentia::closet {

namespace {
using wardrobe::Pair;
using wardrobe::Path;
using wardrobe::Pt;

// The letters of the game's name on a grid four units wide and six high, as strokes.
struct Letter {
    char Name;
    std::vector<std::vector<Pt>> Strokes;
};
const std::vector<Letter> Letters{
    {'G', {{{4, 1}, {3, 0}, {1, 0}, {0, 1}, {0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 3}, {2, 3}}}},
    {'A', {{{0, 6}, {0, 2}, {2, 0}, {4, 2}, {4, 6}}, {{0, 4}, {4, 4}}}},
    {'R', {{{0, 6}, {0, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {0, 3}}, {{2, 3}, {4, 6}}}},
    {'M', {{{0, 6}, {0, 0}, {2, 3}, {4, 0}, {4, 6}}}},
    {'E', {{{4, 0}, {0, 0}, {0, 6}, {4, 6}}, {{0, 3}, {3, 3}}}},
    {'N', {{{0, 6}, {0, 0}, {4, 6}, {4, 0}}}},
    {'T', {{{0, 0}, {4, 0}}, {{2, 0}, {2, 6}}}},
    {'I', {{{1, 0}, {3, 0}}, {{2, 0}, {2, 6}}, {{1, 6}, {3, 6}}}},
};
constexpr const char* Name = "GARMENTIA";
constexpr std::array<int, 9> LetterColours{10, 11, 4, 2, 3, 1, 13, 12, 10};
constexpr int UnitX = 7, UnitY = 9, LetterAdvance = 38, NameLeft = 152, NameTop = 96;
constexpr int LetterBrush = 4;

const Letter& FindLetter(char name) {
    for (const Letter& letter : Letters)
        if (letter.Name == name) return letter;
    throw std::runtime_error("title: no strokes for a letter of the name");
}

std::vector<Pair> NameInLargeLetters() {
    wardrobe::DrawingBuilder builder;
    for (int index = 0; Name[index] != '\0'; ++index) {
        const int left = NameLeft + index * LetterAdvance;
        for (const std::vector<Pt>& stroke : FindLetter(Name[index]).Strokes) {
            Path path;
            for (Pt unit : stroke)
                path.push_back({left + unit.X * UnitX, NameTop + unit.Y * UnitY});
            builder.Stroke(path, LetterColours[static_cast<std::size_t>(index)], LetterBrush);
        }
    }
    return builder.Pairs();
}

// Extra pairs that follow a command are arguments, not positions, and never move.
int ExtraPairsOf(int code) {
    if (code == 73) return 2;
    if (code == 80 || code == 280) return 1;
    return 0;
}

// Appends a drawing made for the stage, moved by (dx, dy); the engine's colour is set back
// to white first, as a fresh replay would find it, and the figure's end mark is left out.
void AppendMoved(std::vector<Pair>& pairs, const std::vector<Pair>& drawing, int dx, int dy) {
    pairs.push_back({-70, 0});
    for (std::size_t at = 0; at < drawing.size(); ++at) {
        const Pair pair = drawing[at];
        if (pair.X >= 0) {
            pairs.push_back({pair.X + dx, pair.Y + dy});
            continue;
        }
        if (pair.X == -27) continue;
        pairs.push_back(pair);
        for (int extra = ExtraPairsOf(-pair.X); extra > 0 && at + 1 < drawing.size(); --extra)
            pairs.push_back(drawing[++at]);
    }
}

const std::vector<Pair>& FigurePairs(const std::vector<wardrobe::DrawingFile>& figures,
                                     const std::string& fileName) {
    for (const wardrobe::DrawingFile& file : figures)
        if (file.FileName == fileName) return file.Records.front().Pairs;
    throw std::runtime_error("title: figure file missing from the wardrobe");
}
} // namespace

wardrobe::Record TitleDrawing() {
    const std::vector<wardrobe::DrawingFile> figures = wardrobe::BuildFigures();
    std::vector<Pair> pairs = NameInLargeLetters();
    // Rosie Rabbit in her first blouse and skirt, standing left of the name.
    constexpr int RosieDx = -4, RosieDy = -24;
    AppendMoved(pairs, FigurePairs(figures, FigureFileName(true, 1)), RosieDx, RosieDy);
    AppendMoved(pairs, wardrobe::BuildSkirts()[1].Pairs, RosieDx, RosieDy);
    AppendMoved(pairs, wardrobe::BuildBlouses()[0].Pairs, RosieDx, RosieDy);
    return {"Title", pairs};
}

} // namespace garmentia::closet
