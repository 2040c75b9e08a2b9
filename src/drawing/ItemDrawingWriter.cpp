/*
 * Builds the whole file as one string: the header line, then for each slot, empty ones too, a
 * record line, its pairs and a terminator. Every record repeats the same sound level and extents,
 * because these come from the state and not from the slot.
 */
#include "drawing/ItemDrawingWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace garmentia {
namespace {

constexpr std::string_view LineEnd = "\r\n";
constexpr int PairsPerLine = 10;

// Numbers are written without blanks; the sound setting is whole in practice.
std::string FormatNumber(float value) {
    if (std::nearbyint(value) == value) return std::to_string(static_cast<long>(value));
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

void AppendRecordLine(const GameState& state, int slot, std::string& out) {
    const int count = state.DrawingStore[static_cast<std::size_t>(slot)][0][0];
    out += std::to_string(count) + ',' + FormatNumber(state.SoundLevel) + ',' +
           std::to_string(state.ExtentX) + ',' + std::to_string(state.ExtentY) + ",\"Spare\",\"" +
           state.SlotNames[static_cast<std::size_t>(slot)] + '"';
    out += LineEnd;
}

void AppendPairs(const DrawingSlot& slot, std::string& out) {
    // A slot with count 0 still writes entry 1, matching the max(n, 1) pairs a record is read
    // with. The count must not pass 2000, the slot's last index.
    const int count = std::max<int>(slot[0][0], 1);
    for (int entry = 1; entry <= count; ++entry) {
        const DrawingPair& pair = slot[static_cast<std::size_t>(entry)];
        out += std::to_string(pair[0]) + ',' + std::to_string(pair[1]);
        // Every tenth pair ends its line in place of the comma; with 12 pairs, the second line
        // holds two and the terminator follows them.
        if (entry % PairsPerLine == 0)
            out += LineEnd;
        else
            out += ',';
    }
    out += "-30,-30,<END>";
    out += LineEnd;
}

} // namespace

std::string FormatItemDrawingFile(const GameState& state, const std::string& headerLine) {
    std::string out = headerLine;
    out += LineEnd;
    for (int slot = 0; slot < DrawingSlots; ++slot) {
        AppendRecordLine(state, slot, out);
        AppendPairs(state.DrawingStore[static_cast<std::size_t>(slot)], out);
    }
    return out;
}

} // namespace garmentia
