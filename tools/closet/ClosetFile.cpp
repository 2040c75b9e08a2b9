/*
 * Builds the closet data file as one string in memory; writing it out is left to the caller. The
 * sections follow in a fixed order: quoted rows, five patterns, palette, title drawing and an end
 * mark. Patterns pass through PatternBytes, which turns hex-digit pixels into plane bytes, and
 * share AppendNumbers with the palette.
 */
#include "ClosetFile.h"

#include "Palette.h"

namespace garmentia::closet {

namespace {
constexpr const char* LineEnd = "\r\n";

// Sixteen numbers go on a line, with commas only between them. The last number also ends its line,
// so 24 bytes give lines of 16 and 8, and an empty list adds nothing.
void AppendNumbers(std::string& text, const std::vector<int>& numbers) {
    for (std::size_t index = 0; index < numbers.size(); ++index)
        text += (index % 16 == 0 ? "" : ",") + std::to_string(numbers[index]) +
                (index % 16 == 15 || index + 1 == numbers.size() ? LineEnd : "");
}

void AppendPattern(std::string& text, const char* separator, const PatternRows& rows) {
    text += std::string(separator) + LineEnd;
    AppendNumbers(text, PatternBytes(rows));
}
} // namespace

std::vector<int> PatternBytes(const PatternRows& rows) {
    std::vector<int> bytes;
    for (const char* row : rows)
        for (int plane = 0; plane < 4; ++plane) {
            // Each row needs eight digits. For "BBB6BBBB" (B is 1011, 6 is 0110) the four planes
            // give 0xEF, 0xFF, 0x10 and 0xEF.
            int byte = 0;
            for (int pixel = 0; pixel < 8; ++pixel) {
                const char digit = row[pixel];
                const int attribute = digit <= '9' ? digit - '0' : digit - 'A' + 10;
                if (attribute & (1 << plane)) byte |= 0x80 >> pixel;
            }
            bytes.push_back(byte);
        }
    return bytes;
}

std::string FormatClosetFile() {
    std::string text;
    for (const std::string& row : ClosetRows())
        text += "\"" + row + "\"" + LineEnd;
    text += std::string("Closet rows end") + LineEnd;
    const ClosetPatterns& patterns = Patterns();
    AppendPattern(text, "Floor", patterns.Floor);
    AppendPattern(text, "Wall", patterns.Wall);
    AppendPattern(text, "Fill pattern 1", patterns.Fill1);
    AppendPattern(text, "Fill pattern 2", patterns.Fill2);
    AppendPattern(text, "Fill pattern 3", patterns.Fill3);
    text += std::string("Palette") + LineEnd;
    const std::array<int, 16> colours = wardrobe::DisplayColours();
    AppendNumbers(text, std::vector<int>(colours.begin(), colours.end()));
    text += wardrobe::FormatDrawingFile("Garmentia title drawing", {TitleDrawing()});
    text += std::string("<*>") + LineEnd;
    return text;
}

} // namespace garmentia::closet
