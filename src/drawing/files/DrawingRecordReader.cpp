/*
 * Reads drawing files through SequentialFiles, from a single record line up to whole files. The
 * record readers work on an open file and take record line, pairs and end marker strictly in that
 * order, since each read moves the shared file position. ReadImportFile, ReadDrawingFile and
 * CountEndMarkers open and close the file themselves. Reading item records changes the state's
 * extents straight away, whereas an import touches the state only in StoreImportRecord.
 */
#include "drawing/files/DrawingRecordReader.h"

#include <algorithm>

#include "platform/Errors.h"

namespace garmentia {

int ReadRecordLine(SequentialFiles& files, int fileNumber, RecordLine& line) {
    // The fields must be read in file order. After a failure the fields behind it keep the values
    // the caller passed in.
    if (int error = files.ReadItem(fileNumber, line.PairCount)) return error;
    if (int error = files.ReadItem(fileNumber, line.SoundField)) return error;
    if (int error = files.ReadItem(fileNumber, line.ExtentX)) return error;
    if (int error = files.ReadItem(fileNumber, line.ExtentY)) return error;
    if (int error = files.ReadItem(fileNumber, line.SpareField)) return error;
    return files.ReadItem(fileNumber, line.Name);
}

void StoreRecordLine(DrawingState& state, DrawingSlot& slot, const RecordLine& line) {
    // The cap comes before the narrowing to 16 bits: a count of 40000 is stored as 1999, where the
    // bare cast would turn it negative. Only the upper end is limited, so a negative count is not
    // raised to 0.
    slot[0] = {static_cast<std::int16_t>(std::min(line.PairCount, MaxRecordPairs)), 0};
    // The state has one pair of extents for all slots, so the record stored last decides them.
    state.ExtentX = line.ExtentX;
    state.ExtentY = line.ExtentY;
}

int ReadRecordPairs(SequentialFiles& files, int fileNumber, DrawingSlot& slot, int pairCount) {
    const int fitting = std::min(pairCount, DrawingSlotEntries - 1);
    for (int entry = 1; entry <= fitting; ++entry) {
        DrawingPair& pair = slot[static_cast<std::size_t>(entry)];
        // Starting from the stored pair lets y keep its old value when x fails and y is never
        // read.
        int x = pair[0], y = pair[1];
        const int errorX = files.ReadItem(fileNumber, x);
        const int errorY = errorX ? errorX : files.ReadItem(fileNumber, y);
        pair = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
        if (errorY) return errorY;
    }
    // Reported only after the fitting pairs are in the slot. The file then stands at the first
    // pair left out, so a caller that wants the next record must still skip to the end marker.
    return pairCount > fitting ? SubscriptOutOfRange : NoError;
}

int SkipToEndMarker(SequentialFiles& files, int fileNumber, int& errorCount) {
    std::string item;
    // The marker and a failing read are the only ways out, so a record without a marker runs on
    // into the items after it.
    for (;;) {
        if (int error = files.ReadItem(fileNumber, item)) return error;
        if (item == EndMarker) return NoError;
        ++errorCount;
    }
}

int ReadItemRecord(DrawingState& state, SequentialFiles& files, int fileNumber, DrawingSlot& slot,
                   std::string& name, RecordLine& line, int& errorCount) {
    if (int error = ReadRecordLine(files, fileNumber, line)) return error;
    StoreRecordLine(state, slot, line);
    name = line.Name;
    // A count of 0 still reads two pairs, because the writer puts out at least one pair before the
    // terminator; a count of 5 reads six.
    const int pairs = std::max(line.PairCount, 1) + 1; // the terminator comes along
    if (int error = ReadRecordPairs(files, fileNumber, slot, pairs)) return error;
    return SkipToEndMarker(files, fileNumber, errorCount);
}

namespace {

int ReadImportRecord(SequentialFiles& files, int fileNumber, ImportRecord& record) {
    std::string header;
    // Taken as one item, not as a line as in ReadDrawingRecords, so the header of an import must
    // be a single item; anything after a comma would be read as the record line.
    if (int error = files.ReadItem(fileNumber, header)) return error;
    if (int error = ReadRecordLine(files, fileNumber, record.Line)) return error;
    // Here a count of 0 means the terminator alone, one pair and not the two ReadItemRecord takes;
    // a count of 5 gives six in both.
    const int pairs = std::max(record.Line.PairCount + 1, 1);
    if (int error = ReadRecordPairs(files, fileNumber, record.Slot, pairs)) return error;
    return SkipToEndMarker(files, fileNumber, record.StrayItems);
}

int ReadDrawingRecords(DrawingState& state, SequentialFiles& files, int fileNumber,
                       std::vector<StoredDrawing>& drawings, int& strayItems) {
    std::string header;
    if (int error = files.ReadLine(fileNumber, header)) return error;
    while (!files.AtEnd(fileNumber)) {
        // Added to the list before it is read, so a record that breaks off stays there with what
        // was read of it.
        StoredDrawing& drawing = drawings.emplace_back();
        RecordLine line;
        const int error =
            ReadItemRecord(state, files, fileNumber, drawing.Slot, drawing.Name, line, strayItems);
        drawing.PairCount = line.PairCount;
        if (error) return error;
    }
    return NoError;
}

} // namespace

ImportRecord ReadImportFile(SequentialFiles& files, int fileNumber, std::string_view fileName) {
    ImportRecord record;
    record.Error = files.Open(fileNumber, fileName, FileMode::Input);
    if (record.Error) return record;
    record.Error = ReadImportRecord(files, fileNumber, record);
    // Must be asked before the file is closed, and means something only when the record was read
    // to its end marker.
    record.MoreAfterEnd = record.Error == NoError && !files.AtEnd(fileNumber);
    files.Close(fileNumber);
    record.Name = record.Line.Name == UnnamedRecord ? std::string(fileName) : record.Line.Name;
    return record;
}

void StoreImportRecord(DrawingState& state, int slot, const ImportRecord& record) {
    DrawingSlot& stored = state.DrawingStore[static_cast<std::size_t>(slot)];
    // The whole slot is copied first because the import's entry 0 was never filled;
    // StoreRecordLine then puts the count there. The other way round, the copy would set it back
    // to 0.
    stored = record.Slot;
    StoreRecordLine(state, stored, record.Line);
    state.SlotNames[static_cast<std::size_t>(slot)] = record.Name;
}

int ReadDrawingFile(DrawingState& state, SequentialFiles& files, int fileNumber,
                    std::string_view fileName, std::vector<StoredDrawing>& drawings,
                    int& strayItems) {
    if (int error = files.Open(fileNumber, fileName, FileMode::Input)) return error;
    const int error = ReadDrawingRecords(state, files, fileNumber, drawings, strayItems);
    files.Close(fileNumber);
    return error;
}

int ReadItemDrawingFile(DrawingState& state, SequentialFiles& files, int fileNumber,
                        std::string_view fileName, DrawingStoreTable& store,
                        std::array<std::string, DrawingSlots>& names, int& errorCount) {
    std::vector<StoredDrawing> drawings;
    const int error = ReadDrawingFile(state, files, fileNumber, fileName, drawings, errorCount);
    // Runs after an error too, so the records read up to then are delivered. Records beyond the
    // store are dropped, and slots without a record keep what the caller had in them.
    for (std::size_t record = 0; record < drawings.size() && record < store.size(); ++record) {
        store[record] = drawings[record].Slot;
        names[record] = std::move(drawings[record].Name);
    }
    return error;
}

int SkipEndLines(SequentialFiles& files, int fileNumber, int count) {
    std::string line;
    for (int found = 0; found < count;) {
        if (int error = files.ReadLine(fileNumber, line)) return error;
        // Counts lines, not markers: two markers on one line count once. The file is left at the
        // start of the following line, where the next record line is expected.
        if (LineHoldsItem(line, EndMarker)) ++found;
    }
    return NoError;
}

int CountEndMarkers(SequentialFiles& files, int fileNumber, std::string_view fileName, int& count) {
    count = 0;
    if (int error = files.Open(fileNumber, fileName, FileMode::Input)) return error;
    std::string item;
    // The header goes as a whole line, so nothing in it can be counted as a marker.
    int error = files.ReadLine(fileNumber, item);
    while (error == NoError && !files.AtEnd(fileNumber)) {
        error = files.ReadItem(fileNumber, item);
        if (error == NoError && item == EndMarker) ++count;
    }
    files.Close(fileNumber);
    return error;
}

} // namespace garmentia
