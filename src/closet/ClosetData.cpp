#include "closet/ClosetData.h"

#include <array>

#include "common/ErrorTrap.h"
#include "platform/Errors.h"

namespace garmentia {
namespace {

constexpr int DataFileNumber = 1;
constexpr DrawingPair TerminatorPair{-30, -30};

// One reading pass. The scratch variables live across all reads, so a failing read leaves
// the value of the read before it, exactly as the file's readers have always behaved.
struct ClosetDataRead {
    ClosetState& State;
    SequentialFiles& Files;
    int Value = 0;
    std::string Scratch;

    void ReadText(std::string& text) { Guard(State, Files.ReadItem(DataFileNumber, text)); }
    void ReadNumber(int& number) { Guard(State, Files.ReadItem(DataFileNumber, number)); }
    void SkipText() { ReadText(Scratch); }

    void ReadPattern(std::string& pattern, int byteCount) {
        for (int index = 0; index < byteCount; ++index) {
            ReadNumber(Value);
            if (Value < 0 || Value > 255)
                Guard(State, IllegalFunctionCall); // no byte for it
            else
                pattern.push_back(static_cast<char>(Value));
        }
    }
};

void ReadRowsPatternsAndPalette(ClosetDataRead& read) {
    ClosetState& state = read.State;
    for (int row = 1; row <= ClosetRowCount; ++row)
        read.ReadText(state.ClosetRows[static_cast<std::size_t>(row)]);
    read.SkipText();
    read.SkipText();
    read.ReadPattern(state.FloorPattern, 24);
    read.SkipText();
    read.ReadPattern(state.WallPattern, 32);
    read.SkipText();
    read.ReadPattern(state.FillPattern1, 16);
    read.SkipText();
    read.ReadPattern(state.FillPattern2, 16);
    read.SkipText();
    read.ReadPattern(state.FillPattern3, 32);
    read.SkipText();
    for (int entry = 0; entry < 16; ++entry)
        read.ReadNumber(state.PaletteMap[static_cast<std::size_t>(entry)]);
}

void ReadTitleDrawing(ClosetDataRead& read) {
    ClosetState& state = read.State;
    DrawingSlot& slot = state.DrawingStore[0];
    read.SkipText(); // the drawing file's header line
    int pointCount = 0;
    read.ReadNumber(pointCount);
    read.SkipText();
    read.ReadNumber(state.ExtentX);
    read.ReadNumber(state.ExtentY);
    read.SkipText();
    read.SkipText();
    slot[0] = {static_cast<std::int16_t>(pointCount), 0};
    int x = 0, y = 0;
    int counter = 0;
    do {
        read.ReadNumber(x);
        read.ReadNumber(y);
        ++counter;
        if (counter < DrawingSlotEntries) // past the slot's end the pair is dropped
            slot[static_cast<std::size_t>(counter)] = {static_cast<std::int16_t>(x),
                                                       static_cast<std::int16_t>(y)};
    } while (!read.Files.AtEnd(DataFileNumber) &&
             !(x == TerminatorPair[0] && y == TerminatorPair[1]));
}

} // namespace

bool ReadClosetData(ClosetState& state, ScreenServices& services) {
    const ErrorTrap trap(state); // a missing or short file shows as ErrorCode
    SequentialFiles& files = services.Files;
    Guard(state, files.Open(DataFileNumber, ClosetDataFileName, FileMode::Input));
    if (state.ErrorCode != 0) {
        files.Close(DataFileNumber);
        state.MessageText = ClosetDataMissingMessage;
        return false;
    }
    ClosetDataRead read{state, files, 0, {}};
    ReadRowsPatternsAndPalette(read);
    ReadTitleDrawing(read);
    read.SkipText(); // the drawing's own end marker
    read.SkipText(); // the closet data's end marker, which decides
    files.Close(DataFileNumber);
    if (read.Scratch != ClosetDataEndMarker) {
        state.ErrorCode = ClosetDataInvalidError;
        state.MessageText = ClosetDataInvalidMessage;
        return false;
    }
    return true;
}

} // namespace garmentia
