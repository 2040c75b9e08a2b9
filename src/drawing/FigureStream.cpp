/*
 * Plays a figure from its open file without storing it: the loop and the pen commands read from
 * the same file position, so a command's extra pairs are used up before the next pair is read.
 */
#include "drawing/FigureStream.h"

#include "common/ErrorTrap.h"
#include "drawing/DrawingEngine.h"
#include "drawing/files/DrawingRecordReader.h"
#include "platform/ScreenServices.h"

namespace garmentia {
namespace {

constexpr int EndOfFigureCommand = -static_cast<int>(PenCode::EndOfFigure);

} // namespace

int StreamFigureDrawing(DrawingState& state, ScreenServices& services, int fileNumber,
                        const std::function<bool()>& stopWanted) {
    SequentialFiles& files = services.Files;
    std::string header;
    RecordLine line;
    if (int error = Guard(state, files.ReadItem(fileNumber, header))) return error;
    if (int error = Guard(state, ReadRecordLine(files, fileNumber, line))) return error;
    state.ExtentX = line.ExtentX;
    state.ExtentY = line.ExtentY;
    FileExtraPairs extraPairs(services, fileNumber);
    for (;;) {
        int x = 0, y = 0;
        Guard(state, files.ReadItem(fileNumber, x));
        Guard(state, files.ReadItem(fileNumber, y));
        // ReplayPair returns nothing, so a failed read inside it shows up only here, one round
        // later, before another pair is drawn.
        if (state.ErrorCode != 0) return state.ErrorCode; // extra pairs' reads count too
        if (x == TerminatorCoordinate && y == TerminatorCoordinate) return 0;
        if (stopWanted && stopWanted()) return 0;
        ReplayPair(state, services, x, y, extraPairs);
        // Tested after the replay, so the engine still carries out the command itself.
        if (x == EndOfFigureCommand) return 0;
    }
}

} // namespace garmentia
