#include "DrawingFile.h"

#include "drawing/files/ItemDrawingWriter.h"
#include "platform/Display.h"

namespace garmentia::wardrobe {

namespace {
// The record line fields the game writes: its sound setting (on) and the full-screen
// extents that box stamps default to.
constexpr const char* SoundSetting = "2";
constexpr int FullExtentX = Display::LastX, FullExtentY = Display::LastY;
} // namespace

std::string FormatDrawingFile(const std::string& headerLine, const std::vector<Record>& records) {
    std::string text = headerLine;
    text += DrawingLineEnd;
    for (const Record& record : records) {
        RecordLine line;
        line.PairCount = static_cast<int>(record.Pairs.size());
        line.SoundField = SoundSetting;
        line.ExtentX = FullExtentX;
        line.ExtentY = FullExtentY;
        line.Name = record.Name;
        std::vector<DrawingPair> pairs;
        for (const Pair& pair : record.Pairs)
            pairs.push_back({static_cast<std::int16_t>(pair.X), static_cast<std::int16_t>(pair.Y)});
        AppendDrawingRecord(text, line, pairs);
    }
    return text;
}

} // namespace garmentia::wardrobe
