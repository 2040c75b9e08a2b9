#pragma once
// Reading the records of a drawing file from an open sequential file. Only reads: the
// item drawing loader and the preview tool share it. Every function returns the error
// number of the first failing read (0 when all went well) and keeps what it read before.
#include <string>

#include "platform/SequentialFiles.h"
#include "shell/GameState.h"

namespace garmentia {

inline constexpr int MaxRecordPairs = DrawingSlotEntries - 2; // 1999: room for the terminator
inline constexpr std::string_view EndMarker = "<END>";
inline constexpr std::string_view UnnamedRecord = "Spare";

struct RecordLine {
    int PairCount = 0;
    std::string SoundField;
    int ExtentX = 0;
    int ExtentY = 0;
    std::string SpareField;
    std::string Name;
};

int ReadRecordLine(SequentialFiles& files, int fileNumber, RecordLine& line);

// Puts the record line into a slot: its pair count (at most MaxRecordPairs, so a replay
// never runs past the slot) into entry 0, its extents into ExtentX and ExtentY.
void StoreRecordLine(GameState& state, DrawingSlot& slot, const RecordLine& line);

// Reads `pairCount` pairs into entries 1 onward. Pairs that would not fit into the slot
// are not read; the result is then SubscriptOutOfRange.
int ReadRecordPairs(SequentialFiles& files, int fileNumber, DrawingSlot& slot, int pairCount);

// Reads items up to the end marker, adding 1 to errorCount for every other item.
int SkipToEndMarker(SequentialFiles& files, int fileNumber, int& errorCount);

// Reads one whole record of an item drawing file into a slot: the record line (its name
// into `name`), max(n, 1) pairs and the terminator, and the items up to the end marker.
int ReadItemRecord(GameState& state, SequentialFiles& files, int fileNumber, DrawingSlot& slot,
                   std::string& name, RecordLine& line, int& errorCount);

// Reads a whole item drawing file, read only: the header line, then up to ten records into
// slots 0-9 of `store` and their names. Returns the error that stopped it, or 0.
int ReadItemDrawingFile(GameState& state, SequentialFiles& files, int fileNumber,
                        std::string_view fileName, DrawingStoreTable& store,
                        std::array<std::string, DrawingSlots>& names, int& errorCount);

// Reads whole lines, counting those that hold "END", until `count` such lines were read.
int SkipEndLines(SequentialFiles& files, int fileNumber, int count);

} // namespace garmentia
