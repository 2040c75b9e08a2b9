/*
 * Gives the data tests their lists of item and figure files and a fixture that loads the palette
 * and tiles before each test. Read then fetches a file's drawings through the fixture's services.
 */
#pragma once
// The committed data folder opened through the game's own files layer and drawing engine.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "drawing/ClothingKinds.h"
#include "drawing/StageFigures.h"
#include "sheets/StageRender.h"
#include "shell/GameState.h"
#include "support/DataFolderRig.h"

namespace garmentia {

struct KindFile {
    // Only a view of the name held in ClothingKinds, so that text must outlive this entry.
    std::string_view Code;
    char Side; // 'G', 'B', or 'H' for the hats both sides share
};

inline const std::vector<KindFile> KindFiles = [] {
    std::vector<KindFile> files;
    for (const ClothingKindInfo& kind : ClothingKinds) {
        const char side = kind.Number < HatsKind ? 'G' : kind.Number > HatsKind ? 'B' : 'H';
        files.push_back({kind.FileCode, side});
    }
    return files;
}();

inline std::vector<std::string> FigureFilesOf(bool gSide) {
    std::vector<std::string> files;
    for (int figure = 1; figure <= FiguresPerSide; ++figure)
        files.push_back(FigureFileName(gSide, figure));
    return files;
}
inline const std::vector<std::string> GFigureFiles = FigureFilesOf(true);
inline const std::vector<std::string> BFigureFiles = FigureFilesOf(false);

class WardrobeFixture : public ::testing::Test, public DataFolderRig {
  protected:
    void SetUp() override { stage::LoadPaletteAndTiles(state, services); }

    std::vector<stage::StoredDrawing> Read(const std::string& fileName) {
        std::vector<stage::StoredDrawing> drawings;
        // EXPECT, since ASSERT cannot be used in a function that returns a value. A failed read
        // still returns the list, possibly empty, so callers check its size before relying on a
        // record.
        EXPECT_EQ(stage::ReadDrawingFile(services, fileName, drawings), 0) << fileName;
        return drawings;
    }
};

} // namespace garmentia
