#include "DrawingFile.h"

namespace garmentia::wardrobe {

namespace {
constexpr const char* LineEnd = "\r\n";
// The record line fields the game writes: its sound setting (on) and the full-screen
// extents that box stamps default to.
constexpr int SoundSetting = 2;
constexpr int FullExtentX = 639, FullExtentY = 349;

void AppendRecord(std::string& text, const Record& record) {
    text += std::to_string(record.Pairs.size()) + "," + std::to_string(SoundSetting) + "," +
            std::to_string(FullExtentX) + "," + std::to_string(FullExtentY) + ",\"Spare\",\"" +
            record.Name + "\"" + LineEnd;
    std::size_t number = 0;
    for (const Pair& pair : record.Pairs) {
        ++number;
        text += std::to_string(pair.X) + "," + std::to_string(pair.Y);
        text += number % 10 == 0 ? LineEnd : ",";
    }
    text += "-30,-30,<END>";
    text += LineEnd;
}
} // namespace

std::string FormatDrawingFile(const std::string& headerLine, const std::vector<Record>& records) {
    std::string text = headerLine + LineEnd;
    for (const Record& record : records)
        AppendRecord(text, record);
    return text;
}

} // namespace garmentia::wardrobe
