#pragma once
// Reading the records of a drawing file. Only reads: the item drawing loader, the tools and
// the data checks share it. Every function returns the error number of the first failing
// read (0 when all went well) and keeps what it read before.
#include <string>
#include <vector>

#include "drawing/DrawingState.h"
#include "drawing/files/DrawingFormat.h"
#include "platform/SequentialFiles.h"

namespace garmentia {

inline constexpr int MaxRecordPairs = DrawingSlotEntries - 2; // 1999: room for the terminator
int ReadRecordLine(SequentialFiles& files, int fileNumber, RecordLine& line);

// Puts the record line into a slot: its pair count (at most MaxRecordPairs, so a replay
// never runs past the slot) into entry 0, its extents into ExtentX and ExtentY.
void StoreRecordLine(DrawingState& state, DrawingSlot& slot, const RecordLine& line);

// Reads `pairCount` pairs into entries 1 onward. Pairs that would not fit into the slot
// are not read; the result is then SubscriptOutOfRange.
int ReadRecordPairs(SequentialFiles& files, int fileNumber, DrawingSlot& slot, int pairCount);

// Reads items up to the end marker, adding 1 to errorCount for every other item.
int SkipToEndMarker(SequentialFiles& files, int fileNumber, int& errorCount);

// Reads one whole record of an item drawing file into a slot: the record line (its name
// into `name`), max(n, 1) pairs and the terminator, and the items up to the end marker.
int ReadItemRecord(DrawingState& state, SequentialFiles& files, int fileNumber, DrawingSlot& slot,
                   std::string& name, RecordLine& line, int& errorCount);

// The one record of an import file, read whole or not at all.
struct ImportRecord {
    int Error = 0; // the first failing read (FileNotFound for no file); then nothing else counts
    RecordLine Line;
    DrawingSlot Slot{};        // its pairs in entries 1 onward, the terminator among them
    std::string Name;          // the record's name, or the import file's own for an unnamed record
    int StrayItems = 0;        // items between the terminator and the end marker
    bool MoreAfterEnd = false; // items after the end marker: a second record, or rubbish
};

// Reads an import file: the header item, the record line, n + 1 pairs (one for a count below
// 0) and the items up to the end marker. Only a file read to its end marker has Error 0.
ImportRecord ReadImportFile(SequentialFiles& files, int fileNumber, std::string_view fileName);

// Puts an import's record into slot `slot` of the store and its name beside it, its extents
// into ExtentX and ExtentY.
void StoreImportRecord(DrawingState& state, int slot, const ImportRecord& record);

struct StoredDrawing {
    std::string Name;
    int PairCount = 0; // as the record line gives it; entry 0 of the slot holds at most 1999
    DrawingSlot Slot{};
};

// Reads a whole drawing file: the header line, then every record to the end of the file.
// Items between a record's terminator and its end marker are counted in strayItems; the
// record is kept all the same, and callers decide what stray items mean to them. A record
// whose reading failed is kept with what was read of it, and reading stops there.
int ReadDrawingFile(DrawingState& state, SequentialFiles& files, int fileNumber,
                    std::string_view fileName, std::vector<StoredDrawing>& drawings,
                    int& strayItems);

// The first ten records of a whole drawing file in slots 0-9 of `store` and their names;
// stray items are counted in errorCount.
int ReadItemDrawingFile(DrawingState& state, SequentialFiles& files, int fileNumber,
                        std::string_view fileName, DrawingStoreTable& store,
                        std::array<std::string, DrawingSlots>& names, int& errorCount);

// Reads whole lines, counting those that hold the end marker as an item of their own, until
// `count` such lines were read.
int SkipEndLines(SequentialFiles& files, int fileNumber, int count);

// The end markers among the items of a drawing file after its header line: the number of
// records a reading that loses none of them ends.
int CountEndMarkers(SequentialFiles& files, int fileNumber, std::string_view fileName, int& count);

} // namespace garmentia
