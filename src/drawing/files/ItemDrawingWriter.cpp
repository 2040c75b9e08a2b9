/*
 * Builds the text of drawing files in memory and leaves writing it to the caller.
 * FormatItemDrawingFile makes a record line for each slot and passes it with a view of the slot's
 * pairs to AppendDrawingRecord, which fixes the layout. Sound level and extents come from the
 * state, so all the records of one file carry the same ones.
 */
#include "drawing/files/ItemDrawingWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace garmentia {
namespace {

// Numbers are written without blanks; the sound setting is whole in practice.
std::string FormatNumber(float value) {
    // 3.0 becomes "3" and 2.5 stays "2.5".
    if (std::nearbyint(value) == value) return std::to_string(static_cast<long>(value));
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

} // namespace

void AppendDrawingRecord(std::string& out, const RecordLine& line,
                         std::span<const DrawingPair> pairs) {
    out += std::to_string(line.PairCount) + ',' + line.SoundField + ',' +
           std::to_string(line.ExtentX) + ',' + std::to_string(line.ExtentY) + ",\"";
    out += UnnamedRecord;
    out += "\",\"" + line.Name + '"';
    out += DrawingLineEnd;
    std::size_t number = 0;
    for (const DrawingPair& pair : pairs) {
        ++number;
        out += std::to_string(pair[0]) + ',' + std::to_string(pair[1]);
        // Each pair is followed by a separator, so the terminator can be appended directly: after
        // 10 pairs it starts a new line, after 12 it follows the last two.
        if (number % PairsPerLine == 0)
            out += DrawingLineEnd;
        else
            out += ',';
    }
    const std::string terminator = std::to_string(TerminatorCoordinate);
    out += terminator + ',' + terminator + ',';
    out += EndMarker;
    out += DrawingLineEnd;
}

std::string FormatItemDrawingFile(const DrawingState& state, const std::string& headerLine) {
    std::string out = headerLine;
    out += DrawingLineEnd;
    for (std::size_t slot = 0; slot < DrawingSlots; ++slot) {
        const DrawingSlot& pairs = state.DrawingStore[slot];
        RecordLine line;
        line.PairCount = pairs[0][0];
        line.SoundField = FormatNumber(state.SoundLevel);
        line.ExtentX = state.ExtentX;
        line.ExtentY = state.ExtentY;
        line.Name = state.SlotNames[slot];
        // An empty slot still writes entry 1, the one pair ReadItemRecord expects for a count of
        // 0. The slot's own terminator stays out, as AppendDrawingRecord adds one.
        const auto written = static_cast<std::size_t>(std::max(line.PairCount, 1));
        AppendDrawingRecord(out, line, std::span(pairs).subspan(1, written));
    }
    return out;
}

} // namespace garmentia
