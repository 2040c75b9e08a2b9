/*
 * Checks how a palette file's text becomes the palette map and the tile strings in the game state.
 * Load puts the text into the rig's in-memory files and runs LoadTileStrings, and the tests then
 * compare the palette, the tiles, the current tile index and the message. Bad or missing input
 * must leave a message and keep what was read before the failure.
 */
#include "drawing/files/TileStrings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/DrawingRig.h"

namespace garmentia {
namespace {

// Entry 6 is the first whose value differs from its index, which makes it a telling one to check.
const std::string Palette = "0,1,2,3,4,5,20,7,56,9,18,27,36,45,54,63\r\n";

class TileStringsLoad : public DrawingRig {
  protected:
    std::string folder;
    std::string fileName{TileFileName};

    void Load(const std::string& text) {
        files.Files[fileName] = text;
        LoadTileStrings(state, services, folder, fileName);
    }
};

struct TileCase {
    const char* Name;
    std::string Tiles; // after the palette
    std::vector<std::string> Expected;
    // Index of the last tile begun, not a count: a closing separator after one tile already moves
    // it to 1, while other text between tiles leaves it where it was.
    int CurrentTile;
    std::string Message;
};

const std::string Corrupt = "< GARMENT.PAL not found or corrupt! >";

TEST_F(TileStringsLoad, ReadsTilesByTheirSeparators) {
    // After a separator comes the row count, then four bytes for each row: 2,5,6,7,8,9,10,11,12 is
    // one tile of two rows and eight bytes.
    const std::vector<TileCase> cases = {
        {"palette only", "", {}, 0, "< No tile strings assigned! >"},
        {"three tiles",
         "Tile$=\r\n1,1,2,3,4,Tile$=\r\n2,5,6,7,8,9,10,11,12,Tile$=\r\n1,13,14,15,16,<END>",
         {"\x01\x02\x03\x04", "\x05\x06\x07\x08\x09\x0A\x0B\x0C", "\x0D\x0E\x0F\x10"},
         2,
         ""},
        {"other text replaces",
         "Tile$=,1,1,2,3,4,Again,1,5,6,7,8,<END>",
         {"\x05\x06\x07\x08"},
         0,
         ""},
        {"ends with the separator", "Tile$=,1,1,2,3,4,Tile$=", {"\x01\x02\x03\x04"}, 1, ""},
        {"ends after the bytes",
         "Tile$=,1,1,2,3,4,Tile$=,1,5,6,7,8",
         {"\x01\x02\x03\x04", "\x05\x06\x07\x08"},
         1,
         Corrupt},
        // A row that fails part-way is dropped; the rows before it in the tile stay.
        {"byte above 255",
         "Tile$=,1,1,2,3,4,Tile$=,2,5,6,7,8,9,256,7,8,<END>",
         {"\x01\x02\x03\x04", "\x05\x06\x07\x08"},
         1,
         Corrupt},
        {"ends inside a row", "Tile$=,2,1,2,3,4,5", {"\x01\x02\x03\x04"}, 0, Corrupt},
        {"text inside a row", "Tile$=,2,1,2,3,4,5,6,x,8,<END>", {"\x01\x02\x03\x04"}, 0, Corrupt},
        {"seventeen rows", "Tile$=,1,1,2,3,4,Tile$=,17", {"\x01\x02\x03\x04"}, 1, Corrupt},
        {"text for a byte", "Tile$=,1,x,2,3,4,<END>", {}, 0, Corrupt},
        {"a row count of 0", "Tile$=,0,<END>", {}, 0, ""},
    };
    for (const TileCase& c : cases) {
        state.MessageText.clear();
        Load(Palette + c.Tiles);
        EXPECT_EQ(state.PaletteMap[6], 20) << c.Name;
        EXPECT_EQ(state.CurrentTile, c.CurrentTile) << c.Name;
        EXPECT_EQ(state.MessageText, c.Message) << c.Name;
        for (std::size_t index = 0; index < state.TileStrings.size(); ++index) {
            // Tiles past the expected ones must be empty, which also shows that nothing stays from
            // the case before, as the cases share one state.
            const std::string expected = index < c.Expected.size() ? c.Expected[index] : "";
            EXPECT_EQ(state.TileStrings[index], expected) << c.Name << " tile " << index;
        }
    }
}

TEST_F(TileStringsLoad, ATwelfthTileIsAFailureAndTheElevenStay) {
    std::string tiles = "Tile$=";
    for (int tile = 0; tile < 12; ++tile)
        tiles += ",1," + std::to_string(tile) + ",0,0,0,Tile$=";
    Load(Palette + tiles);
    EXPECT_EQ(state.MessageText, Corrupt);
    // The length is given because the bytes after the first are zero, and a plain literal would
    // end there.
    EXPECT_EQ(state.TileStrings[10], std::string("\x0A\0\0\0", 4));
    EXPECT_EQ(state.CurrentTile, 11);
}

TEST_F(TileStringsLoad, AMissingFileKeepsThePaletteAndNamesOnlyTheFile) {
    state.PaletteMap[3] = 42;
    state.TileStrings[0] = "old";
    folder = "DATA/";
    // Called directly, since Load would first create the file.
    LoadTileStrings(state, services, folder, fileName);
    EXPECT_EQ(state.MessageText, Corrupt);
    EXPECT_EQ(state.PaletteMap[3], 42);
    EXPECT_EQ(state.TileStrings[0], "");
}

TEST_F(TileStringsLoad, AShortPaletteKeepsTheEntriesRead) {
    // The fill value marks entries the load did not touch: three numbers set indexes 0 to 2, and
    // index 3 keeps 33.
    state.PaletteMap.fill(33);
    Load("1,2,3");
    EXPECT_EQ(state.PaletteMap[2], 3);
    EXPECT_EQ(state.PaletteMap[3], 33);
    EXPECT_EQ(state.MessageText, Corrupt);
}

} // namespace
} // namespace garmentia
