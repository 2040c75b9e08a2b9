/*
 * Loads the stored drawings, plans the contact sheets as grids of cells, then draws a sheet cell
 * by cell on the stage and copies the result into a canvas. ReadWardrobe has to fill the Wardrobe
 * first, because PlanSheets stores pointers to the slots inside it, not copies. The wardrobe must
 * therefore outlive the sheets, and its vectors must not change between planning and rendering.
 */
#include "SheetPlan.h"

#include <utility>

#include "clothing/KindSides.h"
#include "drawing/ClothingKinds.h"
#include "drawing/StageFigures.h"
#include "shell/GameState.h"

namespace garmentia::sheets {

namespace {

using Outfit = std::vector<std::pair<const char*, int>>; // (kind, item) in the order put on

// One outfit per character, G figures first.
const Outfit Outfits[] = {
    {{"HOSE", 5}, {"SKIRTS", 0}, {"BLOUSE", 4}, {"GSHOES", 0}, {"HATS", 4}, {"PURSES", 5}},
    {{"HOSE", 2}, {"SLACKS", 1}, {"BLOUSE", 6}, {"GSHOES", 1}, {"HATS", 2}, {"PURSES", 3}},
    {{"HOSE", 0}, {"SKIRTS", 1}, {"BLOUSE", 1}, {"GSHOES", 5}, {"HATS", 0}, {"PURSES", 1}},
    {{"SLACKS", 5}, {"BLOUSE", 8}, {"JACKET", 4}, {"GSHOES", 2}, {"HATS", 3}},
    {{"SOCKS", 1}, {"PANTS", 6}, {"SHIRTS", 3}, {"SWEATR", 7}, {"BSHOES", 6}, {"HATS", 7}},
    {{"SOCKS", 3}, {"PANTS", 1}, {"SHIRTS", 1}, {"BSHOES", 0}, {"HATS", 5}},
    {{"SOCKS", 4}, {"SHIRTS", 4}, {"PANTS", 3}, {"BSHOES", 3}, {"HATS", 8}},
    {{"SOCKS", 8}, {"PANTS", 9}, {"SWEATR", 4}, {"COATS", 0}, {"BSHOES", 1}, {"HATS", 9}},
};

// Figure indices run from 0 to 7 across both sides; with four figures a side, 3 is still a G
// figure and 4 is the first B figure.
const stage::StageSide& SideOf(int figure) {
    return figure < FiguresPerSide ? stage::GSide : stage::BSide;
}

// Rows are figures and columns are items. The figure loop is the outer one because RenderSheet
// places cells row by row.
Sheet KindSheet(const Wardrobe& w, const std::string& code, int firstFigure, int firstItem,
                int items) {
    Sheet sheet{
        "kind-" + code + (firstFigure < FiguresPerSide ? "-G" : "-B") + ".png", items, 4, {}};
    for (int figure = firstFigure; figure < firstFigure + FiguresPerSide; ++figure)
        for (int item = firstItem; item < firstItem + items; ++item)
            sheet.Cells.push_back({&SideOf(figure),
                                   &w.Figures[static_cast<std::size_t>(figure)].Slot,
                                   {&w.Kinds.at(code)[static_cast<std::size_t>(item)].Slot}});
    return sheet;
}

} // namespace

// Returns 0 or the first error number; after an error the wardrobe is only partly filled and must
// not be planned from.
int ReadWardrobe(ScreenServices& services, Wardrobe& wardrobe) {
    // G figures 1-4, then B figures 1-4.
    for (const bool gSide : {true, false})
        for (int figure = 1; figure <= FiguresPerSide; ++figure) {
            std::vector<stage::StoredDrawing> drawings;
            if (int error =
                    stage::ReadDrawingFile(services, FigureFileName(gSide, figure), drawings))
                return error;
            // A figure is the first record of its file; at throws if the file held none.
            wardrobe.Figures.push_back(std::move(drawings.at(0)));
        }
    for (const ClothingKindInfo& kind : ClothingKinds) {
        const std::string code(kind.FileCode);
        if (int error =
                stage::ReadDrawingFile(services, ItemDrawingFileName(code), wardrobe.Kinds[code]))
            return error;
    }
    return 0;
}

std::vector<Sheet> PlanSheets(const Wardrobe& w) {
    std::vector<Sheet> sheets;
    Sheet figures{"figures.png", 8, 1, {}}, dressed{"dressed.png", 8, 1, {}};
    for (int figure = 0; figure < 8; ++figure) {
        const DrawingSlot* slot = &w.Figures[static_cast<std::size_t>(figure)].Slot;
        figures.Cells.push_back({&SideOf(figure), slot, {}});
        Cell cell{&SideOf(figure), slot, {}};
        // Garments are drawn in list order, later ones on top: the seventh outfit puts PANTS over
        // SHIRTS, the sixth does the reverse.
        for (const auto& [code, item] : Outfits[figure])
            cell.Garments.push_back(&w.Kinds.at(code)[static_cast<std::size_t>(item)].Slot);
        dressed.Cells.push_back(cell);
    }
    sheets.push_back(figures);
    sheets.push_back(dressed);
    for (const ClothingKindInfo& kind : ClothingKinds) {
        const std::string code(kind.FileCode);
        // Hats are one kind split between the sides: items 0 to LastGHatItem go on the G figures
        // and the rest on the B figures. The other kinds belong to one side, told by whether their
        // number is below HatsKind.
        if (kind.Number == HatsKind) {
            constexpr int GHats = LastGHatItem + 1;
            sheets.push_back(KindSheet(w, code, 0, 0, GHats));
            sheets.push_back(KindSheet(w, code, FiguresPerSide, GHats, DrawingSlots - GHats));
        } else {
            sheets.push_back(
                KindSheet(w, code, kind.Number < HatsKind ? 0 : FiguresPerSide, 0, DrawingSlots));
        }
    }
    return sheets;
}

SheetCanvas RenderSheet(GameState& state, ScreenServices& services, const Sheet& sheet) {
    constexpr int Outside = 0, Wall = 9;
    SheetCanvas canvas(sheet.Columns, sheet.Rows);
    int index = 0;
    for (const Cell& cell : sheet.Cells) {
        // The cells share one screen, so the page is repainted to remove the previous figure.
        stage::PrepareStage(services, *cell.Side, Outside, Wall);
        stage::DrawOnSide(state, services, *cell.Side, *cell.Figure);
        for (const DrawingSlot* garment : cell.Garments)
            stage::DrawOnSide(state, services, *cell.Side, *garment);
        // On a sheet of five columns, cell 7 lands in column 2, row 1.
        canvas.CopyStage(services.Screen, *cell.Side, index % sheet.Columns, index / sheet.Columns);
        ++index;
    }
    return canvas;
}

} // namespace garmentia::sheets
