/*
 * Empties the tile patterns, then fills the palette and the patterns from one data file read item
 * by item under a fixed file number. Sixteen palette numbers come first, then a block for each
 * tile: a text marker, a row count and four bytes a row. Each reader returns the first error it
 * meets, which stops the load, and only the entry function turns it into a message.
 */
#include "drawing/files/TileStrings.h"

#include "drawing/files/DrawingRecordReader.h"
#include "drawing/files/UnreadableFile.h"
#include "platform/Errors.h"
#include "platform/ScreenServices.h"

namespace garmentia {
namespace {

constexpr int TileFileNumber = 1;
constexpr int MaxTileRows = 16;
constexpr std::string_view NextTileMarker = "Tile$=";

int ReadPalette(DrawingState& state, SequentialFiles& files) {
    for (int entry = 0; entry < 16; ++entry) {
        if (int error =
                files.ReadItem(TileFileNumber, state.PaletteMap[static_cast<std::size_t>(entry)]))
            return error;
    }
    return NoError;
}

// A row is kept only once its four plane bytes are read: a tile fill repeats the rows by
// fours, so a row cut short would shift every plane of the rows after it.
int ReadTileRows(std::string& tile, SequentialFiles& files, int rowCount) {
    for (int row = 0; row < rowCount; ++row) {
        std::string rowBytes;
        for (int plane = 0; plane < 4; ++plane) {
            int value = 0;
            if (int error = files.ReadItem(TileFileNumber, value)) return error;
            if (value < 0 || value > 255) return IllegalFunctionCall;
            rowBytes.push_back(static_cast<char>(value));
        }
        tile += rowBytes;
    }
    return NoError;
}

int ReadTiles(DrawingState& state, SequentialFiles& files) {
    std::string text;
    if (int error = files.ReadItem(TileFileNumber, text)) return error;
    state.CurrentTile = 0;
    // The marker before the first tile is compared only with EndMarker, so other text there still
    // starts tile 0.
    while (!files.AtEnd(TileFileNumber) && text != EndMarker) {
        int rowCount = 0;
        if (int error = files.ReadItem(TileFileNumber, rowCount)) return error;
        // Sixteen rows of four bytes limit a pattern to 64 bytes; a count of zero or less reads no
        // rows and leaves the tile empty.
        if (rowCount > MaxTileRows) return IllegalFunctionCall;
        if (state.CurrentTile >= static_cast<int>(state.TileStrings.size()))
            return SubscriptOutOfRange;
        std::string& tile = state.TileStrings[static_cast<std::size_t>(state.CurrentTile)];
        tile.clear();
        if (int error = ReadTileRows(tile, files, rowCount)) return error;
        if (int error = files.ReadItem(TileFileNumber, text)) return error;
        // The slot advances only when another tile is announced, so EndMarker leaves CurrentTile
        // on the tile just read.
        if (text == NextTileMarker) ++state.CurrentTile;
    }
    return NoError;
}

int ReadTileFile(DrawingState& state, SequentialFiles& files) {
    if (int error = ReadPalette(state, files)) return error;
    // Ending after the palette counts as success, and returning here keeps ReadTiles from asking
    // for a marker that is not there.
    if (files.AtEnd(TileFileNumber)) {
        state.CurrentTile = 0;
        state.MessageText = "< No tile strings assigned! >";
        return NoError;
    }
    return ReadTiles(state, files);
}

} // namespace

void LoadTileStrings(DrawingState& state, ScreenServices& services, std::string& folder,
                     std::string& fileName) {
    for (std::string& tile : state.TileStrings)
        tile.clear();
    SequentialFiles& files = services.Files;
    int error = files.Open(TileFileNumber, folder + fileName, FileMode::Input);
    if (!error) {
        error = ReadTileFile(state, files);
        files.Close(TileFileNumber);
    }
    if (error) state.MessageText = NotFoundOrCorruptMessage(fileName);
}

} // namespace garmentia
