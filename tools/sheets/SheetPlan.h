#pragma once
// Which pictures each contact sheet shows.
#include <map>
#include <string>
#include <vector>

#include "SheetCanvas.h"
#include "StageRender.h"
#include "shell/GameState.h"

namespace garmentia::sheets {

struct Wardrobe {
    std::vector<stage::StoredDrawing> Figures; // G figures 1-4, then B figures 1-4
    std::map<std::string, std::vector<stage::StoredDrawing>> Kinds; // by file code
};

struct Cell {
    const stage::StageSide* Side;
    const DrawingSlot* Figure;
    std::vector<const DrawingSlot*> Garments; // in the order put on
};

struct Sheet {
    std::string FileName;
    int Columns = 0, Rows = 0;
    std::vector<Cell> Cells; // row by row
};

int ReadWardrobe(ScreenServices& services, Wardrobe& wardrobe);
std::vector<Sheet> PlanSheets(const Wardrobe& wardrobe);
SheetCanvas RenderSheet(GameState& state, ScreenServices& services, const Sheet& sheet);

} // namespace garmentia::sheets
