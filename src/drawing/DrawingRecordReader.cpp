/*
 * Reads a drawing record item by item, each call going on where the last one left the file, so a
 * record has to be taken in order: its line, its pairs, then whatever stands before the end
 * marker. Storing the record line is a separate step that touches no file.
 */
#include "drawing/DrawingRecordReader.h"

#include <algorithm>

#include "platform/Errors.h"

namespace garmentia {

int ReadRecordLine(SequentialFiles& files, int fileNumber, RecordLine& line) {
    if (int error = files.ReadItem(fileNumber, line.PairCount)) return error;
    if (int error = files.ReadItem(fileNumber, line.SoundField)) return error;
    if (int error = files.ReadItem(fileNumber, line.ExtentX)) return error;
    if (int error = files.ReadItem(fileNumber, line.ExtentY)) return error;
    if (int error = files.ReadItem(fileNumber, line.SpareField)) return error;
    return files.ReadItem(fileNumber, line.Name);
}

void StoreRecordLine(GameState& state, DrawingSlot& slot, const RecordLine& line) {
    // Clamping comes before the narrowing cast, so a count of 40000 is stored as 1999 instead of
    // wrapping to a negative 16-bit number.
    slot[0] = {static_cast<std::int16_t>(std::min(line.PairCount, MaxRecordPairs)), 0};
    state.ExtentX = line.ExtentX;
    state.ExtentY = line.ExtentY;
}

int ReadRecordPairs(SequentialFiles& files, int fileNumber, DrawingSlot& slot, int pairCount) {
    const int fitting = std::min(pairCount, DrawingSlotEntries - 1);
    for (int entry = 1; entry <= fitting; ++entry) {
        DrawingPair& pair = slot[static_cast<std::size_t>(entry)];
        // Both start from the stored pair: when x fails, y is not read and the entry keeps its old
        // y.
        int x = pair[0], y = pair[1];
        const int errorX = files.ReadItem(fileNumber, x);
        const int errorY = errorX ? errorX : files.ReadItem(fileNumber, y);
        pair = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
        if (errorY) return errorY;
    }
    // With a count of 2500, entries 1 to 2000 are filled and the other 500 pairs are still unread
    // in the file.
    return pairCount > fitting ? SubscriptOutOfRange : NoError;
}

int SkipToEndMarker(SequentialFiles& files, int fileNumber, int& errorCount) {
    std::string item;
    for (;;) {
        if (int error = files.ReadItem(fileNumber, item)) return error;
        if (item == EndMarker) return NoError;
        ++errorCount;
    }
}

int SkipEndLines(SequentialFiles& files, int fileNumber, int count) {
    std::string line;
    for (int found = 0; found < count;) {
        if (int error = files.ReadLine(fileNumber, line)) return error;
        if (line.find("END") != std::string::npos) ++found;
    }
    return NoError;
}

} // namespace garmentia
